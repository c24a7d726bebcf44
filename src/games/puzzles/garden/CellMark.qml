pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Ui

// The tutorial's frame around a cell. It is made only while it is shown: most cells never show it.
Lazy {
    property bool shown: true

    anchors.fill: parent
    active: shown
    sourceComponent: Rectangle {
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
}
