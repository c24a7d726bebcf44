pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Friends
import Solvira.Training
import Solvira.Ui

// The unread stickers and the friends. A friend's card opens to its two buttons.
Page {
    id: page

    required property ListaAmigo list
    required property ListaMensagem inbox
    required property EnviarMensagem sender
    // The code of the friend whose card is open.
    property string expanded

    signal detailsWanted(var friend)

    titlePhrase: "Cafeteria/Amigos"
    background: "friends/art/cafeteria"
    trailing: Wallet {}
    onBack: list.VoltarLista()

    ScrollView {
        anchors.fill: parent
        spacing: 24

        Repeater {
            model: page.inbox.remetentes

            CardMensagem {
                required property string modelData

                sender: modelData
                onClicked: page.inbox.AbrirContainerMensagem(index)
            }
        }
        Plate {
            objectName: "qntdMensagensRestText"
            Layout.alignment: Qt.AlignHCenter
            text: Tr.text("Cafeteria/Restantes").arg(page.sender.qntdMensagens)
            pixelSize: Theme.captionSize
        }
        Card {
            visible: page.list.qntdMeusAmigos === 0

            EmptyState { picture: "friends/art/friends"; titlePhrase: "Cafeteria/SemAmigos"; phrase: "Cafeteria/SemAmigosTexto" }
        }
        Repeater {
            model: page.list.amigos

            ColumnLayout {
                id: card

                required property var modelData
                required property int index
                readonly property bool open: page.expanded === modelData.code || page.list.qntdMeusAmigos === 1

                spacing: Theme.gapSmall

                ChoiceButton {
                    objectName: "friend_" + card.index
                    text: card.modelData.name || card.modelData.code
                    picture: "friends/art/cup"
                    horizontal: true
                    selected: card.open
                    onClicked: page.expanded = card.open ? "" : card.modelData.code
                }
                RowLayout {
                    visible: card.open
                    spacing: Theme.gapSmall

                    PrimaryButton {
                        objectName: "enviarMsgBtn"
                        enabled: !page.sender.desativaMsg
                        phrase: "Cafeteria/EnviarFigurinha"
                        glyph: "send"
                        compact: true
                        onClicked: page.sender.AbrirContainerSticker(card.modelData.name, card.modelData.code)
                    }
                    IconButton {
                        objectName: "detailsButton"
                        phrase: "Cafeteria/Detalhes"
                        glyph: "more_horiz"
                        onClicked: page.detailsWanted(card.modelData)
                    }
                }
            }
        }
    }
}
