import QtQuick
import Solvira.Avatar

// The player's own face in a round frame, for menus.
Rectangle {
    id: root

    property real size: 200
    property alias fail: menuHead.fail
    property alias feliz: menuHead.feliz

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    color: "#8CC7DE"
    border { color: "white"; width: root.width * 0.035 }

    MenuAvatarManager { id: menuHead }

    AvatarFigure {
        anchors { fill: parent; margins: root.border.width }
        framing: AvatarFigure.Portrait
        round: true
        outfit: menuHead.outfit
        mood: menuHead.rosto
    }
}
