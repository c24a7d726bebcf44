pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Hub
import Solvira.Strip
import Solvira.Training
import Solvira.Zen

// "Home": the screen that every activity returns to.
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
        flowchart: HubLessons { hub: hubTutorial }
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
    HubPanels { hub: manager; gift: dailyGift }
    PageSlot {
        open: hubTutorial.running
        file: "HubGuide.qml"
        properties: ({ tutorial: hubTutorial })
    }

    // What the player opens.
    UnlockPanel { name: "unlockFreePlay"; sale: freePlaySale; tile: menu.freePlay; phrase: "Hub/Slots/JogoLivre/Corpo" }
    UnlockPanel { name: "unlockExtras"; sale: extrasSale; tile: menu.extras; phrase: "Hub/Slots/AtividadesExtras/Corpo" }
    OfflineNotice { id: offlineNotice }
    DailyGift { id: dailyGift }

    // What opens by itself.
    PopupQueue {
        tutorial: hubTutorial
        changelog: notes
        busy: !menu.visible || freePlaySale.shown || extrasSale.shown || offlineNotice.shown || dailyGift.shown
    }
}
