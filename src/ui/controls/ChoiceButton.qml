import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// An answer, tile or menu row. Each state has a badge as well as a colour.
ButtonBase {
    id: button

    enum Verdict { None, Right, Wrong }

    default property alias extras: words.data
    property string detail
    property string glyph
    property string picture
    property bool horizontal: false
    property int pictureSize: !picture ? 88 : horizontal ? 128 : 200
    property bool selected: false
    property bool locked: false
    property int verdict: ChoiceButton.None
    property color accent: Theme.primary

    readonly property bool wrong: verdict === ChoiceButton.Wrong
    readonly property bool marked: selected || verdict !== ChoiceButton.None
    readonly property bool muted: locked || (!enabled && !marked)
    readonly property color markColor: wrong ? Theme.danger : verdict === ChoiceButton.Right ? Theme.success : accent

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.buttonHeight, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: horizontal ? Theme.gap : 20
    topPadding: 24
    bottomPadding: 24 + Theme.lip
    Accessible.checked: selected
    Accessible.description: locked ? Tr.text("Ui/Bloqueado") : detail

    background: face
    contentItem: body

    ButtonFace {
        id: face
        color: button.marked ? Qt.tint(Theme.card, Qt.alpha(button.markColor, 0.1)) : button.muted ? Theme.sand : Theme.card
        edgeColor: button.marked ? button.markColor : Theme.line
        edgeWidth: button.marked ? 8 : 3
        down: button.down

        Emblem {
            x: parent.width - width + 8
            y: face.sink - 12
            size: 76
            picture: button.locked ? "ui/art/lock" : button.wrong ? "ui/art/badge-cross" : button.marked ? "ui/art/badge-check" : ""
        }
    }
    Item {
        id: body
        implicitWidth: grid.implicitWidth
        implicitHeight: grid.implicitHeight
        transform: Translate { y: face.sink }

        GridLayout {
            id: grid
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            columns: button.horizontal ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: 8

            Emblem {
                Layout.alignment: Qt.AlignCenter
                glyph: button.glyph
                picture: button.picture
                size: button.pictureSize
                color: button.accent
                opacity: button.muted ? 0.45 : 1
            }
            ColumnLayout {
                id: words
                spacing: 4

                BodyText {
                    visible: text !== ""
                    text: button.text
                    centered: !button.horizontal
                    color: button.muted ? Theme.inkSoft : Theme.ink
                    font.bold: true
                }
                CaptionText {
                    visible: text !== ""
                    text: button.detail
                    centered: !button.horizontal
                }
                // Keeps the column as wide as the button when there are no words.
                Item { Layout.fillWidth: true }
            }
        }
    }
}
