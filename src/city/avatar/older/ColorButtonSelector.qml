import QtQuick
import Solvira.Avatar

// One button of the colour ring; it darkens under the pointer.
Swatch {
    property color normalColor: Qt.rgba(0.9, 0.9, 0.9, 1)
    property color highlightedColor: "white"

    hoverEnabled: true
    color: hovered || down ? highlightedColor : normalColor
}
