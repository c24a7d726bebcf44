import QtQuick
import Solvira.Ui

// The tutorial's frame around a cell.
Rectangle {
    anchors.fill: parent
    radius: Theme.radiusSmall
    color: "transparent"
    border.color: Theme.reward
    border.width: 12

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: parent.radius + 4
        color: "transparent"
        border.color: Theme.ink
        border.width: 5
    }
}
