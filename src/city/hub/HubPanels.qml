pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Hub
import Solvira.Training
import Solvira.Ui
import Solvira.Zen

// The pages that take the hub's place. Each is built only while it is open.
Item {
    id: panels

    required property HubManager hub
    required property DailyGift gift

    anchors.fill: parent

    Lazy {
        anchors.fill: parent
        active: panels.hub.painel === HubManager.MenuTreinoDiario
        sourceComponent: ChallengePanel {
            replaced: panels.gift.replacesChallenges || panels.gift.shown
            onClosed: panels.hub.MostrarHub()
            trailing: [
                Wallet {},
                IconButton { objectName: "botaoHelp"; glyph: "help_outline"; phrase: "Acoes/Ajuda"; onClicked: panels.hub.MostrarHelp() }
            ]

            DailyGiftCard { gift: panels.gift }
        }
    }
    Lazy {
        anchors.fill: parent
        active: panels.hub.painel === HubManager.MenuOpcoes
        sourceComponent: OptionsPanel {
            onBack: panels.hub.MostrarHub()
            sections: [
                ReminderSettings {},
                Card { MoodToggle {} }
            ]
        }
    }
    Lazy {
        anchors.fill: parent
        active: panels.hub.painel === HubManager.TelaCiencia
        sourceComponent: SciencePage { onBack: panels.hub.MostrarHub() }
    }
    Lazy {
        anchors.fill: parent
        active: panels.hub.painel === HubManager.MenuHelp
        sourceComponent: FaqPanel { onBack: panels.hub.MostrarHub() }
    }
}
