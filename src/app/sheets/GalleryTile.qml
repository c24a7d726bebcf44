import QtQuick
import Solvira.Ui

// A picture's thumbnail; without a picture to show, an icon over the name.
TapArea {
    id: tile

    property alias photo: thumbnail.source

    height: Math.max(width, named.visible ? named.height + Theme.gap : 0)

    Surface { anchors.fill: parent; color: Theme.card }
    Image {
        id: thumbnail
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        sourceSize.width: 420
        sourceSize.height: 420
        fillMode: Image.PreserveAspectFit
        autoTransform: true
        asynchronous: true
        cache: false
    }
    Column {
        id: named
        anchors.centerIn: parent
        width: tile.width - Theme.gap
        visible: thumbnail.status !== Image.Ready

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: thumbnail.status === Image.Null ? "folder" : "image"
            size: 160
            color: Theme.attention
        }
        CaptionText { width: parent.width; centered: true; color: Theme.ink; text: tile.label }
    }
}
