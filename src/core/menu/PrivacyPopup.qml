import QtQuick
import Solvira.Ui

// What the game keeps about the player, in short, with the way to the whole policy.
ModalPopup {
    id: popup

    signal accepted
    signal linkRequested

    titlePhrase: "Menu/Privacidade/Titulo"
    picture: "ui/art/lock"
    buttons: [
        PrimaryButton { objectName: "privacyAccept"; phrase: "Menu/Privacidade/Aceitar"; onClicked: popup.accepted() },
        SecondaryButton {
            objectName: "privacyLink"
            phrase: "Menu/Privacidade/Ler"
            glyph: "open_in_new"
            compact: true
            onClicked: popup.linkRequested()
        },
        SecondaryButton {
            objectName: "privacyBack"
            visible: popup.dismissible
            phrase: "Acoes/Voltar"
            compact: true
            onClicked: popup.dismissed()
        }
    ]

    BodyText { phrase: "Menu/Privacidade/Texto" }
}
