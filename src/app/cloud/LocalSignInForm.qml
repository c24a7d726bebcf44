import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui
import Solvira.App

// The embedded cloud's stand-in for a social network's sign-in page.
ModalPopup {
    id: form

    required property SocialSignInPrompt prompt

    objectName: "socialSheet"
    shown: true
    title: prompt.creating ? Tr.text("Nuvem/TituloCriar") : Tr.text("Nuvem/Titulo").arg(prompt.network)
    onDismissed: prompt.dismiss()
    Component.onCompleted: email.focusInput()

    buttons: [
        PrimaryButton {
            objectName: "socialSubmit"
            phrase: form.prompt.creating ? "Nuvem/CriarEEntrar" : "Nuvem/Entrar"
            onClicked: form.prompt.submit(email.text, password.text)
        },
        RowLayout {
            spacing: 24

            SecondaryButton {
                objectName: "socialCancel"
                compact: true
                phrase: "Acoes/Cancelar"
                onClicked: form.prompt.dismiss()
            }
            SecondaryButton {
                objectName: "socialSwitch"
                compact: true
                phrase: form.prompt.creating ? "Nuvem/JaTenho" : "Nuvem/Criar"
                onClicked: form.prompt.switchMode()
            }
        }
    ]

    Card {
        color: Theme.rewardSoft
        padding: Theme.gap

        CaptionText { text: Tr.text("Nuvem/ContaLocal").arg(form.prompt.network); color: Theme.ink }
    }
    TextField {
        id: email
        objectName: "socialEmail"
        phrase: "Nuvem/Email"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        error: Tr.text(form.prompt.emailProblem)
        onEdited: form.prompt.clearProblems()
        onAccepted: password.focusInput()
    }
    TextField {
        id: password
        objectName: "socialPassword"
        phrase: form.prompt.creating ? "Nuvem/SenhaNova" : "Nuvem/Senha"
        password: true
        error: Tr.text(form.prompt.passwordProblem)
        onEdited: form.prompt.clearProblems()
        onAccepted: form.prompt.submit(email.text, password.text)
    }
}
