import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// The shape shared by the primary, secondary, danger and reward buttons.
ButtonBase {
    id: button

    property string glyph
    property string picture
    property bool compact: false
    property color accent: Theme.primary
    property color faceColor: accent
    property color edgeColor: Qt.darker(accent, 1.6)
    property color textColor: Theme.card
    property int edgeWidth: 0

    Layout.fillWidth: true
    implicitHeight: Math.max(compact ? Theme.touchSize : Theme.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: compact ? Theme.gap : Theme.margin
    topPadding: Theme.gapSmall
    bottomPadding: Theme.gapSmall + Theme.lip

    background: face
    contentItem: EmblemLabel {
        text: button.text
        glyph: button.glyph
        picture: button.picture
        emblemSize: button.compact ? 64 : 80
        color: button.enabled ? button.textColor : Theme.inkSoft
        pixelSize: button.compact ? Theme.bodySize : Theme.headingSize
        transform: Translate { y: face.sink }
    }

    ButtonFace {
        id: face
        color: button.enabled ? button.faceColor : Theme.sand
        edgeColor: button.enabled ? button.edgeColor : Theme.line
        edgeWidth: button.enabled ? button.edgeWidth : 0
        radius: button.compact ? Theme.radius : Theme.radiusLarge
        // A disabled button lies flat, so that its state does not rest on colour alone.
        down: button.down
        lowered: !button.enabled
    }
}
