pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Solvira.Engine
import Solvira.Ui

// A line of input with its label above and its error below.
T.TextField {
    id: field

    property string phrase
    property string label: phrase ? Tr.text(phrase) : ""
    property string placeholder
    property string error
    property bool password: false
    property bool revealed: false
    readonly property int boxHeight: 160
    readonly property real above: label ? caption.implicitHeight + 12 : 0
    readonly property real below: error ? complaint.height + 12 : 0

    signal edited

    function focusInput() {
        forceActiveFocus();
    }

    Layout.fillWidth: true
    implicitWidth: 600
    implicitHeight: above + boxHeight + below
    topPadding: above
    bottomPadding: below
    leftPadding: Theme.gap
    rightPadding: password ? eye.width + Theme.gapSmall : Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    echoMode: password && !revealed ? TextInput.Password : TextInput.Normal
    color: Theme.ink
    selectionColor: Theme.primary
    selectedTextColor: Theme.card
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    Accessible.role: Accessible.EditableText
    Accessible.name: label || placeholder
    Accessible.description: error
    onTextEdited: edited()

    background: frame

    Lazy {
        id: eye
        anchors.right: parent.right
        y: field.above
        height: field.boxHeight
        active: field.password
        sourceComponent: IconButton {
            objectName: field.objectName + "Reveal"
            glyph: field.revealed ? "visibility_off" : "visibility"
            phrase: field.revealed ? "Ui/Ocultar" : "Ui/Mostrar"
            flat: true
            onClicked: field.revealed = !field.revealed
        }
    }

    Item {
        id: frame

        CaptionText {
            id: caption
            width: parent.width
            visible: text !== ""
            text: field.label
            color: Theme.ink
            font.bold: true
        }
        Rectangle {
            y: field.above
            width: parent.width
            height: field.boxHeight
            radius: Theme.radiusSmall
            color: field.readOnly || !field.enabled ? Theme.sand : Theme.card
            border.color: field.error ? Theme.danger : field.activeFocus ? Theme.primary : Theme.inkSoft
            border.width: field.error || field.activeFocus ? 7 : 3

            CaptionText {
                anchors.fill: parent
                anchors.leftMargin: field.leftPadding
                anchors.rightMargin: field.rightPadding
                visible: text !== "" && field.length === 0 && field.preeditText === ""
                text: field.placeholder
                font.italic: true
            }
        }
        CaptionText {
            id: complaint
            anchors.bottom: parent.bottom
            width: parent.width
            leftPadding: 64
            visible: text !== ""
            text: field.error
            color: Theme.danger
            font.bold: true

            Icon {
                y: 4
                glyph: "error"
                size: 52
                color: Theme.danger
            }
        }
    }
}
