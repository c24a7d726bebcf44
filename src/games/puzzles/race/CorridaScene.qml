pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Race
import Solvira.Training
import Solvira.Ui

GameScene {
    id: scene

    manager: CorridaGameManager {
        id: game
        flowchart: script
        virtualKeyboard: keys
        playerAnimator: landscape.playerAnimator
        tempoExtra: extraTime
        prolongarTempo: slowMotion
    }
    music: "race/sound/music"
    effects: ["core/sound/popup", "core/sound/back", "race/sound/word", "race/sound/error", "race/sound/clear", "race/sound/hit"]
    helpPhrases: ["Jogos/Corrida/Ajuda1", "Jogos/Corrida/Ajuda2", "Jogos/Corrida/Ajuda3", "Jogos/Corrida/Ajuda4"]
    countsDown: true
    endless: true
    resultDelay: 1.6
    dialogue.atTop: true
    dialogue.edgeMargin: topBar.height
    dialogue.skippable: tutorial.fundoTutorial
    dialogue.onSkipped: tutorial.clickSkipTutorial()
    backdrop: RaceLandscape {
        id: landscape
        anchors.fill: parent
        game: game
        groundY: scene.height - keyboard.height - 112
    }
    status: [
        GameClock {
            relogio: game.relogio
            visible: tutorial.tempoObj && !script.speaking
            color: game.velocidadeAtual < 1 ? Theme.rewardSoft : Theme.paper
        },
        LapProgress {
            visible: !tutorial.ocultarObjs && !script.speaking && (game.training ? game.inGame : !game.ended)
            total: game.obstacleCount
            done: game.contadorProgresso
        }
    ]
    overlays: [
        PointingHand { target: keyboard.pointedKey },
        // The popups are made when they are first asked for.
        CoinPanelSlot {
            z: Theme.popupZ
            name: "extraTimePopup"
            handler: extraTime
            titlePhrase: "Jogos/Corrida/TempoExtra"
            phrase: "Jogos/Corrida/TempoExtraTexto"
        },
        CoinPanelSlot {
            z: Theme.popupZ
            name: "slowMotionPopup"
            handler: slowMotion
            titlePhrase: "Jogos/Corrida/CameraLenta"
            phrase: "Jogos/Corrida/CameraLentaTexto"
        }
    ]

    VirtualKeyboard { id: keys }
    CorridaCountdown { id: countdown }
    TutorialCorrida { id: tutorial; corridaManager: game; textCountDown: countdown }
    RaceScript { id: script; game: game; tutorial: tutorial }
    MoedasHandler {
        id: extraTime
        custos: [3]
        holdsTime: true
        onPurchased: game.comprarTempoExtra()
        onDeclined: game.cancelarPopupTempoExtra()
    }
    MoedasHandler {
        id: slowMotion
        tipoCusto: MoedasHandler.Variavel
        custos: [2, 4]
        useLimit: 2
        holdsTime: true
        onPurchased: game.comprarSlowMotion()
    }

    Rectangle {
        y: -scene.playField.y
        width: scene.width
        height: scene.height
        visible: tutorial.fundoTutorial
        color: Qt.alpha(Theme.ink, 0.15)
    }
    // Above the runner's highest jump; the practice letter comes down to make room for the guide.
    WordCard {
        anchors.horizontalCenter: parent.horizontalCenter
        y: keyboard.y - (tutorial.fundoTutorial ? 420 : 880)
    }
    CountdownDisc {
        anchors.horizontalCenter: parent.horizontalCenter
        y: keyboard.y - 860
        text: countdown.textCount
    }
    RaceKeyboard {
        id: keyboard
        y: parent.height - height
        width: parent.width
        keys: keys
        pointedAt: tutorial.shiftIndicator ? "shift" : tutorial.indicadorUI

        CoinButton {
            objectName: "slowMotionButton"
            anchors.fill: parent
            handler: slowMotion
            enabled: game.inGame && !tutorial.botoesDesativados && slowMotion.usesLeft !== 0
            glyph: "slow_motion_video"
            phrase: "Jogos/Corrida/CameraLenta"
        }
    }
}
