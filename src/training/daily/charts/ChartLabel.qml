import QtQuick
import Solvira.Ui

// A date or a figure, centred in one of a chart's narrow columns.
CaptionText {
    width: parent.width
    centered: true
    color: Theme.ink
    wrapMode: Text.NoWrap
    font.letterSpacing: -2
}
