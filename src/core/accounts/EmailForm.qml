import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The e-mail sign-in form, which grows into the sign-up form.
ColumnLayout {
    id: form

    required property AccountHandler account

    function submit() {
        if (account.createEmail)
            account.createNewUser();
        else
            account.login();
    }

    spacing: 24
    onVisibleChanged: {
        password.clear();
        confirmation.clear();
    }

    BackHandler { onBack: form.account.showMenu() }
    HeadingText { phrase: form.account.createEmail ? "Conta/CriarConta" : "Conta/EntrarEmail"; centered: true }
    TextField {
        objectName: "emailField"
        phrase: "Conta/Email"
        placeholder: Tr.text("Conta/EmailExemplo")
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onTextChanged: form.account.setTypedEmail(text)
        onAccepted: password.focusInput()
    }
    TextField {
        id: password
        objectName: "passwordField"
        phrase: form.account.createEmail ? "Conta/NovaSenha" : "Conta/Senha"
        password: true
        onTextChanged: form.account.setTypedPassword(text)
        onAccepted: form.account.createEmail ? confirmation.focusInput() : form.submit()
    }
    TextField {
        id: confirmation
        objectName: "confirmationField"
        visible: form.account.createEmail
        phrase: "Conta/RepetirSenha"
        password: true
        onTextChanged: form.account.setConfirmPassowrd(text)
        onAccepted: form.submit()
    }
    PrimaryButton {
        objectName: "emailSubmit"
        phrase: form.account.createEmail ? "Conta/CriarConta" : "Conta/Entrar"
        enabled: !form.account.busy
        onClicked: form.submit()
    }
    SecondaryButton {
        objectName: "createEmailBtn"
        visible: form.account.emailLogin
        phrase: "Conta/NaoTenhoConta"
        compact: true
        onClicked: form.account.showCreateEmail()
    }
    SecondaryButton {
        objectName: "emailBack"
        phrase: "Acoes/Voltar"
        glyph: "arrow_back"
        compact: true
        onClicked: form.account.showMenu()
    }
}
