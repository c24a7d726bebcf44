import QtQuick
import Solvira.Ui

// A number on the top right corner of a button.
Rectangle {
    id: badge

    property int count

    x: parent.width - width + 12
    y: -16
    z: 1
    width: 72
    height: 72
    radius: 36
    color: enabled ? Theme.reward : Theme.sand
    border.color: Theme.card
    border.width: 4

    CaptionText {
        anchors.centerIn: parent
        text: badge.count
        color: Theme.ink
        font.bold: true
    }
}
