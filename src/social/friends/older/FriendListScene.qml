pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Friends
import Solvira.Ui

AppScene {
    id: root

    // The entries whose popups are open.
    property var recipient: null
    property var received: null
    // The sticker picker is made when first opened, and then kept with its choice.
    property bool pickerMade: false

    onRecipientChanged: pickerMade = pickerMade || recipient !== null

    FriendListManager { id: manager; onFriendAdded: code.text = ""; onMessageSent: root.recipient = null }

    Page {
        titlePhrase: "Cafeteria/Amigos"
        onBack: root.go("Home")

        ScrollView {
            anchors.fill: parent

            EmptyState { visible: manager.panel === FriendListManager.NotSignedIn; picture: "friends/art/friends"; phrase: "Cafeteria/Entrar" }
            Card {
                visible: manager.panel === FriendListManager.NameEntry

                TextField { id: name; objectName: "nameField"; phrase: "Cafeteria/SeuNome"; maximumLength: 16 }
                PrimaryButton { objectName: "createButton"; phrase: "Cafeteria/Criar"; onClicked: manager.CreateUserDetailsAction(name.text) }
            }
            Card {
                visible: manager.panel === FriendListManager.List

                BodyText { text: Tr.text("Cafeteria/SeuCodigo") + ": " + manager.friendCode }
                TextField { id: code; objectName: "codeField"; phrase: "Cafeteria/CodigoAmigo"; maximumLength: 30 }
                PrimaryButton { objectName: "addButton"; phrase: "Cafeteria/Adicionar"; onClicked: manager.AddFriendAction(code.text) }
            }
            Repeater {
                model: manager.friendList

                ChoiceButton {
                    required property var modelData
                    required property int index

                    objectName: "friend_" + index
                    text: modelData.playerName
                    detail: Tr.text("Cafeteria/EnviarFigurinha")
                    glyph: "send"
                    horizontal: true
                    onClicked: root.recipient = modelData
                }
            }
            Repeater {
                model: manager.messageList

                CardMensagem {
                    required property var modelData

                    sender: modelData.friendName
                    onClicked: root.received = modelData
                }
            }
        }
    }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: root.pickerMade
        sourceComponent: StickerPicker {
            shown: root.recipient !== null
            recipient: root.recipient ? root.recipient.playerName : ""
            onChosen: sticker => manager.SubmitMessageAction(root.recipient.playerUserId, sticker)
            onDismissed: root.recipient = null
        }
    }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: root.received !== null
        sourceComponent: MessagePopup {
            objectName: "received"
            shown: root.received !== null
            title: root.received ? root.received.friendName : ""
            onDismissed: root.received = null

            Sticker { name: root.received ? root.received.sticker : "" }
        }
    }
}
