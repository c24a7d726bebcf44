import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// A bar filled from 0 to 1.
Rectangle {
    id: bar

    property real value: 0
    property color accent: Theme.primary
    property bool animated: true
    property real shownValue: Math.max(0, Math.min(value || 0, 1))

    Layout.fillWidth: true
    implicitWidth: 400
    implicitHeight: 48
    radius: height / 2
    color: Theme.sand
    border.color: Theme.line
    border.width: 3
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(100 * value) + "%"

    Behavior on shownValue {
        enabled: bar.animated
        NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic }
    }

    Rectangle {
        width: Math.max(height, bar.width * bar.shownValue)
        height: bar.height
        visible: bar.shownValue > 0
        radius: bar.radius
        color: bar.accent

        Rectangle {
            x: bar.radius * 0.7
            y: bar.height * 0.18
            width: parent.width - 2 * x
            height: bar.height * 0.2
            radius: height / 2
            color: Theme.card
            opacity: 0.25
        }
    }
}
