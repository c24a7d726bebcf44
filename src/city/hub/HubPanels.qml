import QtQuick
import Solvira.Hub
import Solvira.Zen

// The pages that take the hub's place. Each is made only while it is open, from its own file in `pages/`.
Item {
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
