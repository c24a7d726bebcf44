import QtQuick
import Solvira.Onboarding
import Solvira.Ui

IntroScreen {
    id: screen

    signal linkRequested

    picture: "onboarding/art/privacy"
    titlePhrase: "Menu/Privacidade/Titulo"
    buttonName: "privacidadeContinuar"
    buttonPhrase: "Menu/Privacidade/Aceitar"

    BodyText { phrase: "Menu/Privacidade/Texto"; centered: true }
    SecondaryButton {
        objectName: "privacyLink"
        phrase: "Menu/Privacidade/Ler"
        glyph: "open_in_new"
        compact: true
        onClicked: screen.linkRequested()
    }
}
