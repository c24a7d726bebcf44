pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Garden
import Solvira.Training
import Solvira.Ui

GameScene {
    id: scene

    readonly property bool interrupted: pause._pause || help._helpon
    readonly property bool asking: game.menuDicaObj || game.confirmaVoltarObj || game.menuQuerReiniciar

    manager: Sokogarden_Manager {
        id: game
        flowchart: guide
        player: gardener
        dica: hint
        naoOcultarReiniciar: true
        onMenuQuerReiniciarChanged: if (scene.pause._pause) scene.pause.resume()
    }
    background: "garden/art/backyard"
    music: "garden/sound/music"
    effects: ["core/sound/popup", "core/sound/back", "garden/sound/push", "garden/sound/planted", "garden/sound/unplanted", "garden/sound/bump"]
    helpPhrases: ["Jogos/Jardim/Ajuda1", "Jogos/Jardim/Ajuda2", "Jogos/Jardim/Ajuda3", "Jogos/Jardim/Ajuda4"]
    resultDelay: 1.5
    resultNote: game.movimentosGameOverTxt
    dialogue.atTop: true
    dialogue.edgeMargin: playField.y
    dialogue.skippable: tutorial.active
    dialogue.onSkipped: tutorial.clickSkipTutorial()

    status: [
        Plate {
            objectName: "stepsLeft"
            opacity: scene.interrupted || hint.fundoDicas ? 0 : 1
            glyph: "directions_walk"
            text: Tr.text("Jogos/Jardim/Passos").arg(game.movimentos)
            textColor: game.movimentos <= 5 ? Theme.danger : Theme.ink
        },
        Plate {
            objectName: "potsPlanted"
            opacity: scene.interrupted || hint.fundoDicas ? 0 : 1
            glyph: "local_florist"
            text: Tr.text("Jogos/Jardim/Plantados").arg(game._numeroDeVasosPlantados).arg(game._numeroDePlantas)
        }
    ]
    actions: Item {
        Layout.fillWidth: true
        implicitHeight: pad.implicitHeight

        GardenTools {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - pad.width - 24
            visible: !game.firstRun && !tutorial.active && !hint.fundoDicas && !scene.interrupted
            game: game
        }
        DirectionPad {
            id: pad
            x: (parent.width - width) / (game.firstRun || tutorial.active ? 2 : 1)
            visible: !hint.fundoDicas
            axes: axes
            pointed: guide.waitsForTap ? WalkAxes.None : tutorial.indicador
        }
        Lazy {
            anchors.bottom: parent.bottom
            width: parent.width
            active: hint.fundoDicas
            sourceComponent: HintReplayCard { hint: game.dica }
        }
    }
    overlays: [
        PointingHand { target: pad.pointedSpot },
        // The popups are made when they are first asked for.
        Lazy {
            anchors.fill: parent
            z: Theme.popupZ
            active: game.menuDicaObj
            sourceComponent: ConfirmPopup {
                objectName: "hintPopup"
                shown: true
                titlePhrase: "Jogos/Jardim/DicaTitulo"
                phrase: "Jogos/Jardim/DicaTexto"
                acceptPhrase: "Jogos/Jardim/VerSolucao"
                rejectPhrase: "Acoes/AgoraNao"
                onAccepted: game.TaskOnClick2()
                onDismissed: game.closePanels()
            }
        },
        Lazy {
            anchors.fill: parent
            z: Theme.popupZ
            active: game.confirmaVoltarObj
            sourceComponent: ConfirmPopup {
                objectName: "undoPopup"
                shown: true
                titlePhrase: "Jogos/Jardim/DesfazerTitulo"
                phrase: "Jogos/Jardim/DesfazerTexto"
                acceptPhrase: "Jogos/Jardim/Desfazer"
                rejectPhrase: "Acoes/AgoraNao"
                onAccepted: game.TaskOnClick3()
                onDismissed: game.closePanels()
            }
        },
        Lazy {
            anchors.fill: parent
            z: Theme.popupZ
            active: game.menuQuerReiniciar
            sourceComponent: ConfirmPopup {
                objectName: "restartPopup"
                shown: true
                titlePhrase: "Jogos/Jardim/RecomecarTitulo"
                phrase: "Jogos/Jardim/RecomecarTexto"
                acceptPhrase: "Jogos/Jardim/Recomecar"
                rejectPhrase: "Acoes/AgoraNao"
                onAccepted: game.ReiniciarFase()
                onDismissed: game.closePanels()
            }
        }
    ]

    WalkAxes {
        id: axes
        locked: game.ended || scene.interrupted || scene.asking || hint.fundoDicas || guide.waitsForTap
        only: tutorial.onlyButton
    }
    GridMove { id: gardener; axes: axes }
    DicaSoko { id: hint; player: gardener }
    TutorialHandlerSokogarden { id: tutorial; enabled: !game.ended; flowchart: guide; player: gardener }
    GardenTutorial { id: guide; game: game; handler: tutorial }

    GardenPlot {
        // The plot and its wall fit the field, in cells of an even size so that the half cells meet without seams.
        readonly property real room: Math.min(parent.width / (gardener.columns + 1), parent.height / (gardener.rows + 1))
        readonly property bool belowGuide: game.faseAtual === 1

        objectName: "gardenPlot"
        x: Math.round((parent.width - width) / 2)
        y: Math.round(belowGuide ? Math.min(700, parent.height - height - cell / 2) : (parent.height - height) / 2)
        cell: 2 * Math.floor(Math.min(room, belowGuide ? 136 : 200) / 2)
        still: scene.asking || scene.interrupted
        game: game
        player: gardener
        tutorial: tutorial
        focus: true
        Keys.onPressed: event => event.accepted = !event.isAutoRepeat && axes.setKeyPressed(event.key, true)
        Keys.onReleased: event => event.accepted = !event.isAutoRepeat && axes.setKeyPressed(event.key, false)
    }
}
