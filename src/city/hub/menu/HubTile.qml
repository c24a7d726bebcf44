import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// A picture with its name, a third of the hub wide.
TapArea {
    id: tile

    required property string picture

    Layout.fillWidth: true
    implicitHeight: 380
    label: Tr.text(phrase)

    ButtonFace {
        anchors.fill: parent
        color: Theme.card
        edgeColor: Theme.line
        edgeWidth: 3
    }
    Emblem {
        id: art
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapSmall
        picture: tile.picture
        size: 232
    }
    CaptionText {
        y: (art.y + art.height + tile.height - Theme.lip - height) / 2
        x: Theme.gapSmall
        width: tile.width - 2 * x
        text: tile.label
        centered: true
        color: Theme.ink
        font.bold: true
    }
}
