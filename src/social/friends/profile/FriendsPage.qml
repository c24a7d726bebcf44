pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Friends
import Solvira.Training
import Solvira.Ui

// The unread stickers, then a card for each friend with its two buttons.
Page {
    id: page

    required property ListaAmigo list
    required property ListaMensagem inbox
    required property EnviarMensagem sender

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

            Card {
                id: card

                required property var modelData
                required property int index

                objectName: "friendCard_" + index
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.gap

                    Emblem { picture: "friends/art/cup"; size: Theme.touchSize }
                    ColumnLayout {
                        spacing: 0

                        HeadingText { text: card.modelData.name || card.modelData.code }
                        CaptionText { text: Tr.text("Cafeteria/Codigo").arg(card.modelData.code); color: Theme.inkSoft }
                    }
                }
                RowLayout {
                    spacing: Theme.gapSmall

                    PrimaryButton {
                        objectName: "enviarMsgBtn"
                        enabled: !page.sender.desativaMsg
                        phrase: "Cafeteria/EnviarFigurinha"
                        glyph: "send"
                        compact: true
                        onClicked: page.sender.AbrirContainerSticker(card.modelData.name, card.modelData.code)
                    }
                    SecondaryButton {
                        objectName: "detailsButton"
                        Layout.fillWidth: false
                        phrase: "Cafeteria/Detalhes"
                        compact: true
                        onClicked: page.detailsWanted(card.modelData)
                    }
                }
            }
        }
    }
}
