import QtQuick
import Solvira.Engine
import Solvira.Ui

// A message with one button.
ModalPopup {
    id: popup

    property string phrase
    property string text: phrase ? Tr.text(phrase) : ""
    property string buttonPhrase: "Acoes/Ok"

    buttons: PrimaryButton {
        objectName: popup.objectName + "Ok"
        phrase: popup.buttonPhrase
        onClicked: popup.dismissed()
    }

    BodyText {
        visible: text !== ""
        text: popup.text
        centered: true
    }
}
