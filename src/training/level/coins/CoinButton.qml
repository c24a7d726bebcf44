import QtQuick
import Solvira.Training
import Solvira.Ui

// Opens the panel of a coin-paid action. A badge tells how many uses are left, when they are limited.
IconButton {
    id: button

    required property MoedasHandler handler

    enabled: handler.usesLeft !== 0
    onClicked: handler.open()

    Rectangle {
        x: parent.width - width + 12
        y: -16
        z: 1
        width: 72
        height: 72
        radius: 36
        visible: button.handler.usesLeft >= 0
        color: button.enabled ? Theme.reward : Theme.sand
        border.color: Theme.card
        border.width: 4

        CaptionText {
            anchors.centerIn: parent
            text: button.handler.usesLeft
            color: Theme.ink
            font.bold: true
        }
    }
}
