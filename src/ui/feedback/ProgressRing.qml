import QtQuick
import Solvira.Ui

// A ring filled clockwise from 0 to 1.
RingShape {
    id: ring

    property real value: 0
    property bool animated: true

    implicitWidth: 240
    implicitHeight: 240
    filled: value
    color: Theme.primary
    trackColor: Theme.sand
    thickness: Math.min(width, height) / 9
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(100 * value) + "%"

    Behavior on filled {
        enabled: ring.animated
        NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic }
    }
}
