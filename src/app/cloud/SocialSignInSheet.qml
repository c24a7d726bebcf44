pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Ui
import Solvira.App

// Lies above every scene. Its panels exist only while shown, so no typed password outlives its form.
Item {
    SocialSignInPrompt { id: signIn }

    Lazy {
        anchors.fill: parent
        active: signIn.askingLocally
        sourceComponent: LocalSignInForm { prompt: signIn }
    }
    Lazy {
        anchors.fill: parent
        active: signIn.waitingForBrowser
        sourceComponent: ModalPopup {
            shown: true
            title: Tr.text("Nuvem/Titulo").arg(signIn.network)
            onDismissed: signIn.dismiss()
            buttons: SecondaryButton { objectName: "socialCancel"; phrase: "Acoes/Cancelar"; onClicked: signIn.dismiss() }

            BodyText { text: Tr.text("Nuvem/NoNavegador").arg(signIn.network); centered: true }
        }
    }
    Lazy {
        anchors.fill: parent
        active: signIn.unavailable
        sourceComponent: MessagePopup {
            objectName: "socialUnavailable"
            shown: true
            title: Tr.text("Nuvem/Titulo").arg(signIn.network)
            text: Tr.text("Nuvem/NaoConfigurado").arg(signIn.network)
            onDismissed: signIn.dismiss()
        }
    }
}
