pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Friends
import Solvira.Training
import Solvira.Ui

AppScene {
    id: root

    property bool science: false
    // Untyped, as naming its type would set it up with the scene.
    readonly property var friendsArea: area.item

    music: "friends/sound/cafeteria"

    DescricacoCafeteria { id: door }
    MessageBox { id: notices }
    DeletarConta { id: deletion; messageBox: notices }
    ChangeGameID { gameID: "Cafeteria" }

    // Each side is built only when it can be seen: a signed-out player never needs the friends area.
    Lazy {
        anchors.fill: parent
        active: !area.visible
        sourceComponent: Page {
            objectName: "cafeteriaOffline"
            titlePhrase: "Cafeteria/Titulo"
            background: "friends/art/cafeteria"
            onBack: root.go("Home")

            ScrollView {
                anchors.fill: parent

                // Leaves the counter in view; a taller screen shows more of the picture above it.
                Item { implicitHeight: 300 + Math.max(0, root.height - 1920) / 2 }
                Card {
                    visible: door.entry === DescricacoCafeteria.NoInternet

                    EmptyState { picture: "ui/art/offline"; titlePhrase: "Ui/SemInternet"; phrase: "Ui/SemInternetTexto" }
                }
                Card {
                    visible: door.entry === DescricacoCafeteria.SignedOut

                    BodyText { phrase: "Cafeteria/Entrar"; font.bold: true }
                    AccountPanel {
                        id: signIn
                        reloadsScene: true

                        SignInButtons { account: signIn.account }
                    }
                }
            }
        }
    }
    Lazy {
        id: area
        anchors.fill: parent
        active: door.member
        visible: door.entry === DescricacoCafeteria.Open
        // Read from its file when first shown, so that a signed-out visit sets up none of its types.
        source: Qt.resolvedUrl("FriendsArea.qml")
        properties: ({ box: notices })
    }
    Connections {
        target: root.friendsArea
        ignoreUnknownSignals: true

        function onBack() {
            root.go("Home");
        }
        function onMenuWanted() {
            door.menu = true;
        }
    }

    // What the friends area's menu opens.
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: door.member

        sourceComponent: Item {
            MessagePopup {
                objectName: "menu"
                shown: door.menu
                titlePhrase: "Cafeteria/Mais"
                buttonPhrase: "Acoes/Fechar"
                onDismissed: door.menu = false

                SecondaryButton {
                    objectName: "btnAjuda"
                    phrase: "Cafeteria/ComoFunciona"
                    glyph: "help"
                    onClicked: {
                        door.menu = false;
                        root.friendsArea.tutorial.IniciarTutorial();
                    }
                }
                SecondaryButton {
                    objectName: "btnCiencia"
                    phrase: "Cafeteria/Ciencia"
                    glyph: "favorite"
                    onClicked: {
                        door.EventTransitionAnalitics();
                        root.science = true;
                    }
                }
                MoodToggle {}
                DangerButton {
                    objectName: "excluirBtn"
                    phrase: "Cafeteria/Apagar/Titulo"
                    glyph: "delete"
                    compact: true
                    onClicked: {
                        door.menu = false;
                        deletion.stage = DeletarConta.Asking;
                    }
                }
            }
            MessagePopup {
                objectName: "science"
                shown: root.science
                picture: "friends/art/cup"
                titlePhrase: "Cafeteria/Ciencia"
                phrase: "Cafeteria/CienciaTexto"
                onDismissed: root.science = false
            }
            ConfirmPopup {
                objectName: "deletion"
                shown: deletion.stage === DeletarConta.Asking
                titlePhrase: "Cafeteria/Apagar/Titulo"
                phrase: "Cafeteria/Apagar/Texto"
                acceptPhrase: "Cafeteria/Apagar/Sim"
                rejectPhrase: "Acoes/Cancelar"
                dangerous: true
                onAccepted: deletion.deletarConta()
                onDismissed: deletion.stage = DeletarConta.Idle
            }
            ModalPopup {
                shown: deletion.stage === DeletarConta.Deleting
                dismissible: false
                titlePhrase: "Cafeteria/Apagar/Aguarde"

                Spinner { Layout.alignment: Qt.AlignHCenter }
            }
            MessagePopup {
                objectName: "deleted"
                shown: deletion.stage === DeletarConta.Deleted
                picture: "ui/art/badge-check"
                phrase: "Cafeteria/Apagar/Pronto"
                buttonPhrase: "Acoes/Sair"
                onDismissed: deletion.MainMenuScene()
            }
        }
    }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: notices.notice !== ""
        sourceComponent: MessagePopup {
            objectName: "messageBox"
            shown: notices.notice !== ""
            picture: notices.success ? "ui/art/badge-check" : "ui/art/badge-cross"
            titlePhrase: shown ? notices.notice + "/Titulo" : ""
            phrase: shown ? notices.notice + "/Texto" : ""
            onDismissed: notices.hide()
        }
    }
}
