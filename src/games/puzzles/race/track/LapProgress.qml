pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Ui

// A mark for each obstacle of the lap, and the finish flag.
Surface {
    id: progress

    property int total
    property int done

    objectName: "lapProgress"
    implicitWidth: marks.width + 56
    implicitHeight: 112
    radius: height / 2
    color: Theme.paper
    elevation: 8

    Row {
        id: marks
        anchors.centerIn: parent
        spacing: 14

        Repeater {
            model: progress.total

            Rectangle {
                id: mark

                required property int index
                readonly property bool passed: index < progress.done

                width: 64
                height: 64
                radius: 32
                color: passed ? Theme.speed : Theme.card
                border.color: Theme.speed
                border.width: 5

                Icon {
                    anchors.centerIn: parent
                    visible: mark.passed
                    glyph: "check"
                    size: 48
                    color: Theme.card
                }
            }
        }
        Icon { glyph: "flag"; size: 64; color: Theme.speed }
    }
}
