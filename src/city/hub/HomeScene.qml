pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Friends
import Solvira.Hub
import Solvira.Strip
import Solvira.Training
import Solvira.Ui
import Solvira.Zen

// "Home": the screen that every activity returns to. Its parts other than its own page are components of this file,
// which the engine reads and sets up as one.
AppScene {
    id: root

    DesafioDiarioHost { showNotification: true }
    NotificationPermission {}
    HubManager {
        id: manager
        jogoLivreButton: menu.freePlay.place
        atividadesExtrasButton: menu.extras.place
        changelog: notes
    }
    MostrarDesafioCompleto { onPainelDesafios: manager.MostrarTelaTreinos() }
    DayProgress {
        id: day
        onAcabouTreino: manager.AcabouTreino()
        onNaoAcabouTreino: manager.NaoAcabouTreino()
    }
    ChangelogData { id: notes }
    HubTutorial {
        id: hubTutorial
        flowchart: Lessons { hub: hubTutorial }
        desafiosMask: menu.training
        relaxarMask: menu.leisure
        moedasMask: menu.header.wallet
        helpMask: menu.header.help
        relatoriosMask: menu.footer.reports
        amigosMask: menu.footer.friends
        // In the order of HubManager.ModoJogo.
        mascarasEscuras: [menu.training, menu.freePlay, menu.extras, menu.zen]
        mascarasEscurasMenuInferior: [menu.footer.city, menu.footer.reports, menu.footer.friends, menu.footer.science]
        onRunningChanged: if (running) menu.bringIntoView()
    }
    MoedasHandler { id: freePlaySale; custos: [menu.freePlay.place.price]; onPurchased: manager.DesbloqueiaJogoLivre() }
    MoedasHandler { id: extrasSale; custos: [menu.extras.place.price]; onPurchased: manager.DesbloqueiaAtividadesExtras() }

    HubMenu {
        id: menu
        visible: manager.painel === HubManager.MenuHub
        hub: manager
        tutorial: hubTutorial
        progress: day
        giftReady: dailyGift.ready
        freePlay.place.desbloquearObj: freePlaySale
        extras.place.desbloquearObj: extrasSale
        footer.offline: offlineNotice.script
    }
    Panels { hub: manager; gift: dailyGift }
    PageSlot {
        open: hubTutorial.running
        file: "HubGuide.qml"
        properties: ({ tutorial: hubTutorial })
    }

    // What the player opens.
    UnlockPanel { name: "unlockFreePlay"; sale: freePlaySale; picture: menu.freePlay.picture; titlePhrase: menu.freePlay.phrase; phrase: "Hub/Slots/JogoLivre/Corpo" }
    UnlockPanel { name: "unlockExtras"; sale: extrasSale; picture: menu.extras.picture; titlePhrase: menu.extras.phrase; phrase: "Hub/Slots/AtividadesExtras/Corpo" }
    OfflineNotice { id: offlineNotice }
    DailyGift { id: dailyGift }

    // What opens by itself.
    PopupQueue {
        tutorial: hubTutorial
        changelog: notes
        busy: !menu.visible || freePlaySale.shown || extrasSale.shown || offlineNotice.shown || dailyGift.shown
    }

    // Makes a page from its own file while it is open, and puts it away when it closes. The scene that holds the slot
    // then sets up none of the page's types when it loads: only a player who opens the page waits for them.
    component PageSlot: Item {
        id: slot

        required property bool open
        // A file of this module, by name.
        required property string file
        // The page's required properties.
        property var properties: ({})
        property var page: null

        function update() {
            if (open && !page) {
                page = Qt.createComponent(file).createObject(slot, properties);
            } else if (!open && page) {
                // Not at once: one of its own buttons may be what closed it.
                page.visible = false;
                page.destroy();
                page = null;
            }
        }

        anchors.fill: parent
        onOpenChanged: update()
        Component.onCompleted: update()
    }

    // The pages that take the hub's place. Each is made only while it is open, from its own file in `pages/`.
    component Panels: Item {
        id: panels

        required property HubManager hub
        required property DailyGift gift

        anchors.fill: parent

        PageSlot {
            open: panels.hub.painel === HubManager.MenuTreinoDiario
            file: "HubChallengesPage.qml"
            properties: ({ hub: panels.hub, gift: panels.gift })
        }
        PageSlot {
            open: panels.hub.painel === HubManager.MenuOpcoes
            file: "HubOptionsPage.qml"
            properties: ({ hub: panels.hub })
        }
        PageSlot {
            open: panels.hub.painel === HubManager.TelaCiencia
            file: "HubSciencePage.qml"
            properties: ({ hub: panels.hub })
        }
        PageSlot {
            open: panels.hub.painel === HubManager.MenuHelp
            file: "HubHelpPage.qml"
            properties: ({ hub: panels.hub })
        }
    }

    // Sells a locked place.
    component UnlockPanel: PageSlot {
        id: unlock

        // Its buttons are named after it, as a CoinPanel's are.
        required property string name
        required property MoedasHandler sale
        // The place's tile: its picture and its name.
        required property string picture
        required property string titlePhrase
        required property string phrase

        z: Theme.popupZ
        open: sale.shown
        file: "HubUnlockPage.qml"
        properties: ({
                objectName: unlock.name,
                handler: unlock.sale,
                picture: unlock.picture,
                titlePhrase: unlock.titlePhrase,
                phrase: unlock.phrase
            })
    }

    // The popups that open by themselves, one at a time: the mood question, the tutorial, then the notices in this order.
    // A notice joins at the end. It needs `held` and `shown`, and is held while the one before it is held or shown.
    // Nothing opens while the player is looking at something else, which may have a guide of its own.
    component PopupQueue: Item {
        id: queue

        required property HubTutorial tutorial
        required property ChangelogData changelog
        // The player is looking at something else.
        property bool busy: false
        property bool moodSettled: false

        anchors.fill: parent
        z: Theme.popupZ
        onBusyChanged: tutorial.askLesson(moodSettled, busy)

        MoodQuestion {
            flowchart: queue.tutorial.flowchart
            held: queue.busy
            onFinished: {
                queue.moodSettled = true;
                queue.tutorial.askLesson(queue.moodSettled, queue.busy);
            }
        }
        // The notices open once the hub is on the screen, and fade in over it.
        FirstDraw { id: firstDraw }
        UpdateNotice {
            id: update
            held: queue.busy || !queue.tutorial.lessonAsked || queue.tutorial.running || !firstDraw.done
        }
        WhatsNewPopup { id: whatsNew; held: update.held || update.shown; changelog: queue.changelog }
        RatePopup { id: rate; held: whatsNew.held || whatsNew.shown }
        EventAnnouncement { id: zenEvent; held: rate.held || rate.shown }
        NotificationPopup { held: zenEvent.held || zenEvent.shown }
    }

    // What the guide says in each stage of the hub's tutorial.
    component Lessons: Flowchart {
        id: lessons

        required property HubTutorial hub

        // The hand stops short of the button's middle, so that its label stays readable.
        function pointAtHighlight(offsetY: real) {
            hub.MostrarIndicador(hub.destaque, Qt.point(0, offsetY), PointingHand.Point);
        }

        variables: ({ TutState: 0 })

        Block {
            message: "SegundoAcesso"

            Call { onRun: lessons.hub.InicioTutorial() }
            Call { onRun: lessons.hub.EsconderAreasSuperiorInferior(false) }
            Say { phrase: "Hub/Tutorial/Inicio" }
            Call { onRun: lessons.hub.DestacaDesafios() }
            Say { phrase: "Hub/Tutorial/Desafios" }
            Call { onRun: lessons.hub.EsconderMoedas(true) }
            Call { onRun: lessons.hub.DestacarObjetoUI(HubTutorial.Moedas) }
            Say { phrase: "Hub/Tutorial/Moedas" }
            Call { onRun: lessons.hub.EsconderSlotsMostrarUm(HubManager.JogoLivre) }
            Say { phrase: "Hub/Tutorial/JogoLivre" }
            Call { onRun: lessons.hub.EsconderSlotsMostrarUm(HubManager.AtividadeExtra) }
            Say { phrase: "Hub/Tutorial/AtividadesExtras" }
            Call { onRun: lessons.hub.EsconderSlotsMostrarUm(HubManager.AreaZen) }
            Say { phrase: "Hub/Tutorial/AreaZen" }
            Call { onRun: lessons.hub.MostraTudoHub() }
            Call { onRun: lessons.hub.EsconderMenuInferiorMostrarUm(0) }
            Say { phrase: "Hub/Tutorial/Cidade" }
            Call { onRun: lessons.hub.DestacarObjetoUI(HubTutorial.Ajuda) }
            Call { onRun: lessons.pointAtHighlight(70) }
            Say { phrase: "Hub/Tutorial/Ajuda" }
            Play { block: ending }
        }
        Block {
            message: "SegundaSemana"

            Call { onRun: lessons.hub.InicioTutorial() }
            Say { phrase: "Hub/Tutorial/UmaSemana" }
            Call { onRun: lessons.hub.DestacarObjetoUI(HubTutorial.Relatorios) }
            Call { onRun: lessons.pointAtHighlight(-70) }
            Say { phrase: "Hub/Tutorial/Relatorios" }
            Play { block: ending }
        }
        Block {
            message: "ConhecendoAmigos"

            Call { onRun: lessons.hub.InicioTutorial() }
            Say { phrase: "Hub/Tutorial/Companhia" }
            Call { onRun: lessons.hub.DestacarObjetoUI(HubTutorial.Amigos) }
            Call { onRun: lessons.pointAtHighlight(-70) }
            Say { phrase: "Hub/Tutorial/Amigos" }
            Play { block: ending }
        }
        Block {
            id: ending
            message: "PularTutorial"

            SetVariable { name: "TutState"; value: 0 }
            Call { onRun: lessons.hub.FimTutorial() }
        }
    }
}
