import QtQuick
import Solvira.Garden
import Solvira.Ui

// One key of the direction pad. Unlike other buttons it acts while it is pressed.
ButtonBase {
    id: button

    required property WalkAxes axes
    required property int direction
    readonly property alias handSpot: spot

    width: 224
    height: 224
    enabled: axes.only === WalkAxes.None || axes.only === direction
    silent: true
    onPressedChanged: axes.setPressed(direction, pressed)

    ButtonFace {
        id: face
        anchors.fill: parent
        color: button.enabled ? Theme.primary : Theme.sand
        down: button.down
    }
    Column {
        y: 22 + face.sink
        width: parent.width

        DirectionArrow {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 112
            direction: button.direction
            tint: label.color
        }
        CaptionText {
            id: label
            width: parent.width
            text: button.text
            centered: true
            color: button.enabled ? Theme.card : Theme.inkSoft
            font.bold: true
        }
    }
    // High enough for the hand to come from below on every key.
    Item {
        id: spot
        x: parent.width - 64
        y: 30
    }
}
