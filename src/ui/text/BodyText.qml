import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// Wrapping text. It is plain unless `rich` is set, so that a player's own words are never read as markup.
Text {
    property string phrase
    property bool centered: false
    property bool rich: false

    Layout.fillWidth: true
    text: phrase ? Tr.text(phrase) : ""
    textFormat: rich ? Text.StyledText : Text.PlainText
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    lineHeight: Theme.lineHeight
    wrapMode: Text.Wrap
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
