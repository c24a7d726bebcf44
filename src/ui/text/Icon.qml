import QtQuick
import Solvira.Ui

// A Material icon, by name.
Text {
    property string glyph
    property int size: Theme.iconSize

    text: glyph
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
