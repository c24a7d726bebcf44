import QtQuick
import Solvira.Ui

// One beat of the countdown.
Surface {
    id: disc

    property alias text: label.text

    objectName: "countdown"
    width: 340
    height: 340
    radius: 170
    visible: text !== ""
    color: Theme.paper
    border.color: Theme.speed
    border.width: 10
    onTextChanged: beat.restart()

    NumberAnimation on scale { id: beat; from: 0.8; to: 1; duration: Theme.gentle; easing.type: Easing.OutCubic }

    TitleText {
        id: label
        anchors.centerIn: parent
        font.pixelSize: text.length > 1 ? 130 : 200
        color: Theme.speed
    }
}
