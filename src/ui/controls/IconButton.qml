import QtQuick
import Solvira.Ui

// A small button with its label under the icon.
ButtonBase {
    id: button

    property string glyph
    property string picture
    property color accent: Theme.primary
    property bool filled: false
    property bool flat: false
    readonly property color textColor: !enabled ? Theme.inkSoft : filled ? Theme.card : accent

    implicitWidth: Math.max(168, implicitContentWidth + leftPadding + rightPadding)
    horizontalPadding: 22
    topPadding: 14
    bottomPadding: 10 + (flat ? 0 : Theme.lip)

    background: face
    contentItem: body

    ButtonFace {
        id: face
        visible: !button.flat
        color: !button.enabled ? Theme.sand : button.filled ? button.accent : Theme.card
        edgeColor: button.enabled && button.filled ? Qt.darker(button.accent, 1.6) : Theme.line
        edgeWidth: button.filled ? 0 : 3
        down: button.down
    }
    Item {
        id: body
        implicitWidth: Math.ceil(label.implicitWidth)
        implicitHeight: stack.implicitHeight
        transform: Translate { y: face.sink }

        Column {
            id: stack
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter

            Emblem {
                x: (stack.width - width) / 2
                glyph: button.glyph
                picture: button.picture
                size: 66
                color: button.textColor
            }
            CaptionText {
                id: label
                width: stack.width
                text: button.text
                centered: true
                color: button.textColor
                font.bold: true
            }
        }
    }
}
