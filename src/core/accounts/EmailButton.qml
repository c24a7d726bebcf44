import Solvira.Core
import Solvira.Ui

// Opens the e-mail form, or signs out of an e-mail account.
SecondaryButton {
    required property AccountHandler account

    objectName: "emailLoginBtn"
    visible: !account.signedInElsewhere
    phrase: account.textLoginEmailBtn
    glyph: "email"
    compact: true
    onClicked: account.showEmailLogin()
}
