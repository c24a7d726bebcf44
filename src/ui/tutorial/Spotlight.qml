import QtQuick
import Solvira.Ui

// Dims the scene around a target.
Item {
    id: spotlight

    property Item target
    property real padding: 20
    property bool blocking: false

    anchors.fill: parent
    z: Theme.spotlightZ
    visible: tracker.showing

    ItemTracker { id: tracker; target: spotlight.target; space: spotlight }
    ShadeWithHole {
        id: shade
        anchors.fill: parent
        color: Theme.scrim
        hole: Qt.rect(rim.x, rim.y, rim.width, rim.height)
        radius: rim.radius

        NumberAnimation on opacity { running: spotlight.visible; from: 0; to: 1; duration: Theme.gentle }
    }
    Rectangle {
        id: rim
        x: tracker.area.x - spotlight.padding
        y: tracker.area.y - spotlight.padding
        width: tracker.area.width + 2 * spotlight.padding
        height: tracker.area.height + 2 * spotlight.padding
        radius: Math.min(Theme.radiusLarge + Theme.gapSmall, width / 2, height / 2)
        color: "transparent"
        border.color: Theme.reward
        border.width: 8
    }
    InputBlocker {
        visible: spotlight.blocking
        containmentMask: shade
    }
}
