import QtQuick

// The software renderer draws a rounded rectangle as corners and a middle. At a scale between whole numbers the two
// part by a pixel, which shows as a thin upright line near the left edge; a plain middle of the same colour closes it.
// Place it in the rounded rectangle, before its content.
Rectangle {
    readonly property Rectangle face: parent as Rectangle

    x: face.radius - 2
    y: face.border.width
    width: face.width - 2 * x
    height: face.height - 2 * y
    visible: face.radius > 0 && face.color.a === 1 && width > 0
    color: face.color
}
