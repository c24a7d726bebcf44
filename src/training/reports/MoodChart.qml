pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// One face a day on a stem: the better the mood, the higher it stands.
Row {
    id: chart

    property var campos: []
    readonly property real faceSize: 112
    readonly property real step: 72
    readonly property real axisY: faceSize + 5 * step
    readonly property var coresHumor: ["#6FB26B", "#A9C66C", "#EDBB4C", "#E0905A", "#DB817F"]

    Layout.fillWidth: true
    Layout.preferredWidth: 0

    Repeater {
        model: chart.campos

        Item {
            id: day

            required property var modelData

            width: chart.width / chart.campos.length
            height: date.y + date.height

            Rectangle {
                x: (day.width - width) / 2
                y: face.y + chart.faceSize / 2
                width: 36
                height: chart.axisY - y
                color: chart.coresHumor[day.modelData.mood - 1] ?? "transparent"
            }
            Picture {
                id: face
                x: (day.width - width) / 2
                y: chart.step * (day.modelData.mood > 0 ? day.modelData.mood - 1 : 4.9)
                width: chart.faceSize
                source: day.modelData.picture
            }
            Rectangle {
                y: chart.axisY
                width: day.width
                height: 4
                color: Theme.line
            }
            ChartLabel {
                id: date
                y: chart.axisY + 8
                text: day.modelData.textoData
            }
        }
    }
}
