import QtQuick
import Solvira.Hub
import Solvira.Training
import Solvira.Ui
import Solvira.Zen

// The day's challenges, in the hub's place.
ChallengePanel {
    id: page

    required property HubManager hub
    required property DailyGift gift

    anchors.fill: parent
    replaced: gift.replacesChallenges || gift.shown
    onClosed: hub.MostrarHub()
    trailing: [
        Wallet {},
        IconButton { objectName: "botaoHelp"; glyph: "help_outline"; phrase: "Acoes/Ajuda"; onClicked: page.hub.MostrarHelp() }
    ]

    DailyGiftCard { gift: page.gift }
}
