import QtQuick
import Solvira.Engine
import Solvira.Ui

// A short text on a solid pill, readable over any picture.
Surface {
    id: plate

    property string phrase
    property string text: phrase ? Tr.text(phrase) : ""
    property alias glyph: label.glyph
    property alias picture: label.picture
    property alias textColor: label.color
    property alias pixelSize: label.pixelSize
    property real maximumWidth: 1080 - 2 * Theme.margin

    implicitWidth: Math.min(maximumWidth, label.implicitWidth + 2 * Theme.gap)
    implicitHeight: label.implicitHeight + 2 * Theme.gapSmall
    radius: Math.min(height / 2, Theme.radiusLarge)
    color: Theme.paper
    elevation: 8

    EmblemLabel {
        id: label
        anchors.centerIn: parent
        width: plate.width - 2 * Theme.gap
        text: plate.text
        emblemSize: pixelSize * 1.25
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
