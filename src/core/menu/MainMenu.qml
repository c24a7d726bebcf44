pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

AppScene {
    id: root

    property bool privacyShown: false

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
                onClicked: root.privacyShown = true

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
    // The popups are made only while they show.
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: root.privacyShown
        sourceComponent: PrivacyPopup {
            shown: true
            onLinkRequested: menu.OpenPrivacyLink()
            onDismissed: root.privacyShown = false
            onAccepted: {
                root.privacyShown = false;
                menu.AcceptPrivacyPolicy();
            }
        }
    }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: version.warningObj
        sourceComponent: ConfirmPopup {
            objectName: "updateNotice"
            shown: true
            picture: "menu/art/update"
            titlePhrase: "Menu/Atualizar/Titulo"
            phrase: "Menu/Atualizar/Texto"
            acceptPhrase: "Menu/Atualizar/Botao"
            rejectPhrase: "Acoes/AgoraNao"
            onAccepted: version.TaskOnClick()
            onDismissed: menu.dismissUpdateNotice()
        }
    }
}
