import QtQuick
import Solvira.Ui

// Bold text with an optional emblem before it, centred as a pair. It is not announced by itself: what holds it is.
Item {
    id: pair

    property alias text: label.text
    property alias glyph: emblem.glyph
    property alias picture: emblem.picture
    property alias emblemSize: emblem.size
    property color color: Theme.ink
    property int pixelSize: Theme.bodySize
    readonly property real indent: emblem.active ? emblem.size + (text ? 20 : 0) : 0

    implicitWidth: indent + Math.ceil(label.implicitWidth)
    implicitHeight: Math.max(label.implicitHeight, emblem.active ? emblem.size : 0)

    Emblem {
        id: emblem
        // Anchored, because a binding of x can miss the last of several resizes within one layout pass.
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: (size - pair.indent - label.contentWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        color: pair.color
    }
    // A body text's look without its accessible part: the button or plate that holds the pair names it.
    Text {
        id: label
        x: pair.indent
        width: pair.width - pair.indent
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: pair.color
        font.family: Theme.fontFamily
        font.pixelSize: pair.pixelSize
        font.bold: true
        lineHeight: Theme.lineHeight
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
