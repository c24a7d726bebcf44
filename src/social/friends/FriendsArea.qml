pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Friends
import Solvira.Training
import Solvira.Ui

// The cafeteria as a signed-in player sees it.
Item {
    id: area

    required property MessageBox box
    readonly property alias tutorial: steps

    signal back
    signal menuWanted

    anchors.fill: parent
    // Being hidden cuts off the shower of an opened gift, which has paid by then.
    onVisibleChanged: if (coin.jaRecebeu) inbox.presenteAnim = false

    ListaAmigo { id: list; messageBox: area.box }
    MeuPerfil { id: profile; amigoLista: list; messageBox: area.box }
    EnviarMensagem { id: sender; messageBox: area.box }
    ListaMensagem { id: inbox }
    CafeteriaGuide { id: guide; steps: steps; codeCard: cards.codeCard; addCard: cards.addCard; listButton: listButton }
    CafeteriaTutorial { id: steps; flowchartTutorial: guide; listaAmigos: list; held: area.box.notice !== "" }

    Page {
        id: cafe
        visible: !list.open
        titlePhrase: "Cafeteria/Titulo"
        background: "friends/art/cafeteria"
        trailing: IconButton { objectName: "menuButton"; enabled: !guide.speaking; phrase: "Cafeteria/Mais"; glyph: "menu"; onClicked: area.menuWanted() }
        actions: PrimaryButton {
            id: listButton
            objectName: "listButton"
            visible: cards.hasCode
            phrase: inbox.iconHaveMsgs ? "Cafeteria/VerFigurinhas" : "Cafeteria/VerAmigos"
            picture: inbox.iconHaveMsgs ? "friends/art/envelope" : ""
            glyph: "group"
            onClicked: {
                list.VerLista();
                steps.MudarTutorialVerlista();
            }
        }
        onBack: area.back()

        ScrollView {
            anchors.fill: parent

            // Leaves the counter in view.
            Item { implicitHeight: (cards.hasCode ? 330 : 300) + Math.max(0, area.height - 1920) / 2 }
            ProfileCards { id: cards; profile: profile }
        }
    }
    FriendsPage { id: friendsPage; visible: list.open; list: list; inbox: inbox; sender: sender; onDetailsWanted: friend => details.show(friend) }

    DetalhesAmigos { id: details; list: list }
    StickerPicker {
        shown: sender.open
        recipient: sender.nomeDestinatarioText
        ready: sender.ready
        onChosen: sticker => sender.EnviarMensagemAction(sticker)
        onDismissed: sender.FecharContainer()
    }
    ModalPopup {
        shown: inbox.open
        title: Tr.text("Cafeteria/FigurinhaDe").arg(inbox.nomeRemetenteText)
        buttons: RewardButton { objectName: "collectButton"; phrase: "Cafeteria/Presente"; picture: "ui/art/gift"; onClicked: inbox.ShowGift() }
        onDismissed: inbox.FecharContainer(true)

        Sticker { name: inbox.idSprite }
    }
    ReceberMoedas { id: coin; onReceived: inbox.presenteAnim = false }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: inbox.presenteAnim
        sourceComponent: GiftView { gift: coin }
    }
    Spotlight { target: guide.target }
    DialogueBox {
        flowchart: guide
        passage: list.open ? friendsPage.backButton : cafe.backButton
        atTop: guide.target !== null && guide.target !== cards.codeCard
        // Below the top bar, which stays in view.
        edgeMargin: atTop ? 220 : Theme.margin
        skippable: true
        onSkipped: steps.MostrarTituloMensagens()
    }
}
