import QtQuick
import Solvira.Engine
import Solvira.Ui

// A question with two answers. Escape counts as the refusal.
ModalPopup {
    id: popup

    property string phrase
    property string text: phrase ? Tr.text(phrase) : ""
    property string acceptPhrase: "Acoes/Sim"
    property string rejectPhrase: "Acoes/Nao"
    property bool dangerous: false

    signal accepted

    buttons: [
        PrimaryButton {
            objectName: popup.objectName + "Yes"
            phrase: popup.acceptPhrase
            accent: popup.dangerous ? Theme.danger : Theme.primary
            onClicked: popup.accepted()
        },
        SecondaryButton {
            objectName: popup.objectName + "No"
            phrase: popup.rejectPhrase
            onClicked: popup.dismissed()
        }
    ]

    BodyText {
        visible: text !== ""
        text: popup.text
        centered: true
    }
}
