import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// The options, as a full page. Features add their own cards as `sections`.
Page {
    id: panel

    property alias sections: extraSections.data

    objectName: "optionsPanel"
    titlePhrase: "Opcoes/Titulo"

    ScrollView {
        id: scroll
        anchors.fill: parent

        SoundSection {}
        LanguageSection {}
        ColumnLayout {
            id: extraSections
            visible: children.length > 0
            spacing: Theme.gap
        }
        Card {
            id: accountCard

            // The e-mail form, and what a sign-in made here has to say after the scene's reload, are brought into
            // view as the card makes room for them.
            onHeightChanged: if (accounts.formShown || accounts.noticeShown) revealAccount.restart()

            AccountsSection {
                id: accounts
                Layout.fillWidth: true
                onFormShownChanged: if (formShown) revealAccount.restart()
                onNoticeShownChanged: if (noticeShown) revealAccount.restart()
            }
            Timer { id: revealAccount; interval: 50; onTriggered: scroll.reveal(accountCard) }
        }
        AboutSection {}
    }
}
