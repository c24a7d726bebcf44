pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Ui

// A round colour button; the chosen one carries a ring and a tick.
TapArea {
    id: swatch

    property color color
    property bool selected: false

    width: Theme.touchSize
    height: Theme.touchSize
    Accessible.checked: selected

    Rectangle {
        anchors { fill: parent; margins: 5 }
        radius: width / 2
        color: Theme.card
        border { color: swatch.selected ? Theme.primary : Theme.line; width: swatch.selected ? 8 : 3 }

        Rectangle {
            anchors { fill: parent; margins: 13 }
            radius: width / 2
            color: swatch.color
            border { color: Qt.darker(swatch.color, 1.2); width: 2 }
        }
        // Made for the chosen one only: a row holds up to nine.
        Lazy {
            anchors.centerIn: parent
            active: swatch.selected
            sourceComponent: Icon {
                glyph: "check"
                color: swatch.color.hslLightness > 0.45 ? Theme.ink : Theme.card
            }
        }
    }
}
