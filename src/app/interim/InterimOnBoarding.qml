import QtQuick
import Solvira.App
import Solvira.Engine
import Solvira.Ui

// Only the privacy acceptance, until the onboarding exists.
Scene {
    InterimFlow { id: flow }
    Page {
        titlePhrase: "Menu/Privacidade/Titulo"
        canGoBack: false
        actions: PrimaryButton {
            objectName: "privacidadeContinuar"
            phrase: "Menu/Privacidade/Aceitar"
            onClicked: flow.finishOnboarding()
        }

        ScrollView {
            anchors.fill: parent

            Card { BodyText { phrase: "Menu/Privacidade/Texto" } }
        }
    }
}
