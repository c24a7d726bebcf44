pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Kittens
import Solvira.Training
import Solvira.Ui

GameScene {
    id: scene

    manager: GatinhosManager {
        id: game
        flowchart: tutorial
        thrower: yard.thrower
        moedasHandlerDica: hint
        moedasHandlerPetisco: extraCookie
    }
    background: "kittens/art/yard"
    music: "kittens/sound/music"
    // 2 to 4 are the meows, and 8 is eating.
    effects: ["core/sound/popup", "core/sound/back", "kittens/sound/meow-1", "kittens/sound/meow-2", "kittens/sound/meow-3", "", "", "", "kittens/sound/munch"]
    helpPhrases: ["Jogos/Gatinhos/Ajuda1", "Jogos/Gatinhos/Ajuda2", "Jogos/Gatinhos/Ajuda3"]
    // Long enough for the kittens to reach their spots and show their counts.
    resultDelay: 4
    resultNote: game.hungryNote
    // Once the kittens walk, the guide keeps off the lawn.
    dialogue.atTop: !guide.guiding || (guide.fedFirstCat && !tutorial.waitsForTap)
    dialogue.edgeMargin: dialogue.atTop ? topBar.height : Theme.margin
    dialogue.skippable: guide.guiding && !dialogue.atTop
    dialogue.onSkipped: guide.clickSkipTutorial()
    // The guided level has a last word after play has ended.
    dialogue.z: game.ended && guide.guiding ? Theme.popupZ + 1 : Theme.dialogueZ
    backdrop: YardView {
        id: yard
        anchors.fill: parent
        game: game
        showsPlayer: guide.showsPlayer
    }
    status: GameClock {
        visible: guide.showsButtons && !tutorial.speaking
        relogio: game.relogio
    }
    actions: [
        CookieTray {
            Layout.fillWidth: true
            visible: guide.showsButtons
            count: game.quantidadeComida
        },
        CoinButton {
            objectName: "hintButton"
            Layout.fillHeight: true
            visible: game.offersHints
            enabled: game.hintUnlocked && game.quantidadeComida > 0
            handler: hint
            glyph: "lightbulb_outline"
            phrase: "Jogos/Gatinhos/Dica"
        }
    ]
    overlays: [
        PointingHand { target: guide.target },
        // The popups are made when they are first asked for.
        CoinPanelSlot {
            z: Theme.popupZ
            name: "hintPanel"
            handler: hint
            titlePhrase: "Jogos/Gatinhos/Dica"
            phrase: "Jogos/Gatinhos/DicaTexto"
        },
        CoinPanelSlot {
            z: Theme.popupZ
            name: "cookiePanel"
            handler: extraCookie
            picture: "kittens/art/cookie"
            titlePhrase: "Jogos/Gatinhos/BiscoitoExtra"
            phrase: "Jogos/Gatinhos/BiscoitoExtraTexto"
        }
    ]

    MoedasHandler { id: hint; custos: [2]; holdsTime: true; onPurchased: game.dicaFlowchart() }
    MoedasHandler {
        id: extraCookie
        custos: [3]
        holdsTime: true
        onPurchased: game.comprarBiscoito()
        onDeclined: game.botaoCancelarBiscoito()
    }
    TutorialHandlerGatinhos { id: guide; gatinhoManagers: game; meter: yard.comida }
    KittensTutorial { id: tutorial; game: game; handler: guide; meterItem: yard.meter }
}
