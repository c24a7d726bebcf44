import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

AppScene {
    VersionUpdate { id: version }
    CAMenu { id: menu; versionUpdate: version }

    MenuFrame {
        sheetShown: !menu.outOfDateContainer

        AccountPanel {
            id: panel
            offered: menu.socialContainer

            PrimaryButton {
                objectName: "startGameBtn"
                phrase: "Social/ANONIMOUS"
                glyph: "play_arrow"
                onClicked: menu.ContinueAsAnonymousUser()
            }
            CaptionText { phrase: "Menu/OuEntre"; centered: true }
            SignInButtons { account: panel.account }
            TapArea {
                objectName: "privacyButton"
                Layout.fillWidth: true
                implicitHeight: Theme.touchSize
                label: Tr.text("Menu/Privacidade/Titulo")
                onClicked: privacy.shown = true

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 0

                    CaptionText { phrase: "Menu/Privacidade/Aviso"; centered: true }
                    CaptionText {
                        phrase: "Menu/Privacidade/Titulo"
                        centered: true
                        color: Theme.primary
                        font.bold: true
                        font.underline: true
                    }
                }
            }
        }
        Spinner {
            Layout.alignment: Qt.AlignHCenter
            visible: !menu.socialContainer && !menu.loadingContainer && !menu.outOfDateContainer
        }
        LoadingPanel { visible: menu.loadingContainer }
    }
    PrivacyPopup {
        id: privacy
        onLinkRequested: menu.OpenPrivacyLink()
        onDismissed: shown = false
        onAccepted: {
            shown = false;
            menu.AcceptPrivacyPolicy();
        }
    }
    ConfirmPopup {
        objectName: "updateNotice"
        shown: version.warningObj
        picture: "menu/art/update"
        titlePhrase: "Menu/Atualizar/Titulo"
        phrase: "Menu/Atualizar/Texto"
        acceptPhrase: "Menu/Atualizar/Botao"
        rejectPhrase: "Acoes/AgoraNao"
        onAccepted: version.TaskOnClick()
        onDismissed: menu.dismissUpdateNotice()
    }
}
