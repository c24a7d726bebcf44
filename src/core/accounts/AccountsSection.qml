import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// The accounts part of the options. A sign-in made here loads the scene again.
ColumnLayout {
    readonly property alias noticeShown: panel.noticeShown
    readonly property bool formShown: !panel.account.menuButtons

    spacing: 24

    HeadingText { phrase: "Conta/Titulo" }
    AccountPanel {
        id: panel
        reloadsScene: true

        BodyText { phrase: panel.account.accountName ? "Conta/Conectado" : "Conta/Desconectado" }
        BodyText { objectName: "accountName"; visible: text !== ""; text: panel.account.accountName; font.bold: true }
        SignInButtons { account: panel.account }
    }
}
