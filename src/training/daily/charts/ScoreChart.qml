pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// One bar a day, with its score above and its date below.
Row {
    id: chart

    // Each with a `score` and a `date`.
    property var days: []
    property real maximum: 1
    property color accent: Theme.primary
    readonly property real barsHeight: 240
    readonly property real labelHeight: 64

    Layout.fillWidth: true
    Layout.preferredWidth: 0

    Repeater {
        model: chart.days

        Item {
            id: day

            required property var modelData

            width: chart.width / chart.days.length
            height: chart.barsHeight + 2 * chart.labelHeight

            Rectangle {
                id: bar
                x: (day.width - width) / 2
                y: axis.y - height
                width: 76
                height: Math.max(12, chart.barsHeight * Math.min(day.modelData.score / chart.maximum, 1))
                radius: 12
                color: day.modelData.score > 0 ? chart.accent : Theme.sand
            }
            Rectangle {
                id: axis
                y: chart.labelHeight + chart.barsHeight
                width: day.width
                height: 4
                color: Theme.line
            }
            ChartLabel {
                anchors.bottom: bar.top
                visible: day.modelData.score > 0
                text: day.modelData.score
                color: chart.accent
                font.bold: true
            }
            ChartLabel {
                anchors.top: axis.bottom
                text: day.modelData.date
            }
        }
    }
}
