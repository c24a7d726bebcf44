import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// One level of the selector: its number over its stars, or over a lock.
ButtonBase {
    id: button

    property int level
    property int stars
    property bool current: false
    property color accent: Theme.primary

    objectName: "level_" + level
    Layout.fillWidth: true
    implicitHeight: 208
    text: enabled ? Tr.text("Jogos/Seletor/Aberta").arg(level).arg(stars) : Tr.text("Jogos/Seletor/Fechada").arg(level)
    background: face
    contentItem: body

    ButtonFace {
        id: face
        color: button.enabled ? Theme.card : Theme.sand
        edgeColor: button.current ? button.accent : Theme.line
        edgeWidth: button.current ? 8 : 3
        down: button.down || !button.enabled
    }
    Item {
        id: body
        transform: Translate { y: face.sink }

        TitleText {
            y: 14
            width: parent.width
            text: button.level
            color: button.enabled ? Theme.ink : Theme.inkSoft
        }
        Stars {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 112
            visible: button.enabled
            count: button.stars
            size: 66
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 108
            width: 72
            height: 72
            visible: !button.enabled
            source: "ui/art/lock"
        }
    }
}
