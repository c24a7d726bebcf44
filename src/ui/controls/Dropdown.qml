pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// A field that opens its options as a popup of large rows.
ButtonBase {
    id: dropdown

    property list<string> options
    property list<string> phrases
    property int currentIndex: -1
    property bool open: false
    readonly property int count: phrases.length || options.length
    readonly property string currentText: currentIndex >= 0 && currentIndex < count ? optionText(currentIndex) : Tr.text("Ui/Escolher")
    readonly property real above: text ? caption.implicitHeight + 12 : 0

    signal activated(int index)

    function optionText(index: int): string {
        return phrases[index] ? Tr.text(phrases[index]) : options[index] ?? "";
    }

    Layout.fillWidth: true
    implicitHeight: Math.max(above + Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    topPadding: above + Theme.gapSmall
    bottomPadding: Theme.gapSmall + Theme.lip
    leftPadding: Theme.gap
    rightPadding: Theme.iconSize + 2 * Theme.gap
    topInset: above
    Accessible.role: Accessible.ComboBox
    Accessible.name: text ? text + ": " + currentText : currentText
    onClicked: open = true
    onVisibleChanged: open = false

    background: face
    contentItem: BodyText {
        text: dropdown.currentText
        transform: Translate { y: face.sink }
    }

    CaptionText {
        id: caption
        width: parent.width
        visible: text !== ""
        text: dropdown.text
        color: Theme.ink
        font.bold: true
    }
    Lazy {
        active: dropdown.open
        sourceComponent: ModalPopup {
            parent: ItemTree.sceneOf(dropdown)
            z: Theme.popupZ + 1
            shown: true
            title: dropdown.text
            onDismissed: dropdown.open = false
            buttons: SecondaryButton {
                objectName: dropdown.objectName + "Cancel"
                phrase: "Acoes/Cancelar"
                compact: true
                onClicked: dropdown.open = false
            }

            Repeater {
                model: dropdown.count

                ChoiceButton {
                    required property int index

                    objectName: dropdown.objectName + "_" + index
                    Layout.preferredHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
                    text: dropdown.optionText(index)
                    horizontal: true
                    selected: index === dropdown.currentIndex
                    onClicked: {
                        dropdown.activated(index);
                        dropdown.open = false;
                    }
                }
            }
        }
    }

    ButtonFace {
        id: face
        color: dropdown.enabled ? Theme.card : Theme.sand
        edgeColor: dropdown.enabled ? Theme.primary : Theme.line
        edgeWidth: 3
        radius: Theme.radiusSmall
        down: dropdown.down

        Icon {
            x: parent.width - width - 24
            y: (parent.height - Theme.lip - height) / 2 + face.sink
            glyph: "expand_more"
            size: 84
            color: Theme.primary
        }
    }
}
