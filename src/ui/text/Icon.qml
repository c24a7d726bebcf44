import QtQuick
import Solvira.Ui

// A Material icon, by name.
Text {
    id: icon

    property alias glyph: icon.text
    property alias size: icon.font.pixelSize

    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.iconFamily
    font.pixelSize: Theme.iconSize
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
