pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Sequence
import Solvira.Training
import Solvira.Ui

GameScene {
    id: scene

    readonly property bool waiting: game.stage === ImasManager.Waiting

    manager: ImasManager {
        id: game
        flowchart: tutorial
        moedasHandlerChance: extraChance
        moedasHandlerRepeteco: replay
    }
    background: "sequence/art/fridge"
    music: "sequence/sound/music"
    musicVolume: 0.5
    helpPhrases: ["Jogos/Imas/Ajuda1", "Jogos/Imas/Ajuda2", "Jogos/Imas/Ajuda3"]
    resultDelay: 1.2
    dialogue.skippable: game.naoIniciarPTutorial
    dialogue.onSkipped: guide.PulaTutorial()
    dialogue.atTop: tutorial.target === start
    dialogue.edgeMargin: dialogue.atTop ? topBar.height : Theme.margin
    status: [
        Plate {
            objectName: "sequenceCount"
            text: Tr.text("Jogos/Imas/Sequencia").arg(String(game.sequenciaAtual).padStart(2, "0")).arg(String(game.totalSequencias).padStart(2, "0"))
        },
        Surface {
            objectName: "chances"
            Layout.fillHeight: true
            implicitWidth: hearts.width + 2 * Theme.gap
            radius: height / 2
            color: Theme.paper
            Accessible.name: Tr.text("Jogos/Imas/Chances").arg(game.remainingChances)

            Row {
                id: hearts
                anchors.centerIn: parent

                Repeater {
                    model: game.chances

                    Icon {
                        required property int index

                        glyph: index < game.remainingChances ? "favorite" : "favorite_border"
                        color: Theme.danger
                    }
                }
            }
        }
    ]
    actions: [
        CoinButton {
            objectName: "replayButton"
            Layout.fillHeight: true
            visible: !game.training && !scene.waiting && replay.useLimit > 0
            enabled: game.offersReplay && replay.usesLeft !== 0
            handler: replay
            glyph: "replay"
            phrase: "Jogos/Imas/Repetir"
        },
        PrimaryButton {
            id: start
            objectName: "startButton"
            visible: scene.waiting && !guide.imaExemplo && (!game.training || game.naoIniciarPTutorial)
            phrase: "Acoes/Iniciar"
            glyph: "play_arrow"
            onClicked: guide.MostraIma()
        },
        Plate {
            objectName: "cue"
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.buttonHeight
            visible: !start.visible
            opacity: scene.waiting ? 0 : 1
            phrase: game.mark === ImasManager.CheckErro ? "Jogos/Imas/Errou"
                  : game.mark === ImasManager.CheckAcerto ? "Jogos/Imas/Acertou"
                  : game.stage === ImasManager.Answering ? "Jogos/Imas/SuaVez" : "Jogos/Imas/Observe"
            picture: ["", "ui/art/badge-check", "ui/art/badge-cross"][game.mark]
            glyph: game.stage === ImasManager.Answering ? "touch_app" : "visibility"
            color: game.stage === ImasManager.Answering ? Theme.reward : Theme.paper
        }
    ]
    overlays: [
        PointingHand { target: guide.indicador >= 0 ? board.itemAt(guide.indicador) : tutorial.target },
        // The popups are made when they are first asked for.
        CoinPanelSlot {
            z: Theme.popupZ
            name: "chancePopup"
            handler: extraChance
            titlePhrase: "Jogos/Imas/ChanceTitulo"
            phrase: "Jogos/Imas/ChanceTexto"
        },
        CoinPanelSlot {
            z: Theme.popupZ
            name: "replayPopup"
            handler: replay
            titlePhrase: "Jogos/Imas/RepetirTitulo"
            phrase: "Jogos/Imas/RepetirTexto"
        }
    ]

    MoedasHandler {
        id: extraChance
        custos: [3]
        useLimit: 1
        holdsTime: true
        onPurchased: game.MaisUmaChance()
        onDeclined: game.ClicouCancelarChanceAMais()
    }
    MoedasHandler { id: replay; custos: [2]; holdsTime: true; onPurchased: game.Repeteco() }
    ImasTutorial { id: guide; imasManager: game }

    Item {
        id: door

        readonly property int count: game.magnets.length
        // Three columns only where they give larger magnets than two.
        readonly property int columns: count > 4 && faceIn(3) > faceIn(2) ? 3 : 2
        readonly property int rows: Math.ceil(count / columns)
        readonly property real cellWidth: width / columns
        readonly property real cellHeight: Math.min(height / Math.max(rows, 1), 440)

        // The width of a magnet's face with this many columns; its name takes 60 below it.
        function faceIn(columns: int): real {
            const cell = Math.min(height / Math.ceil(count / columns), 440);
            return Math.min(width / columns, cell - 60) - 24;
        }

        x: 110
        y: Theme.gap
        width: parent.width - 2 * x
        // Taller windows gain height below; the magnets of the first levels stay above the tutorial's dialogue.
        height: scene.height - (count > 4 ? 660 : 880)

        Repeater {
            id: board
            model: door.count

            ImasButton {
                required property int index
                readonly property int place: game.spawnPoints[index]
                readonly property int row: Math.floor(place / door.columns)
                readonly property int inRow: Math.min(door.columns, door.count - row * door.columns)

                objectName: "magnet_" + index
                x: (door.width - inRow * door.cellWidth) / 2 + place % door.columns * door.cellWidth + 12
                y: (door.height - door.rows * door.cellHeight) / 2 + row * door.cellHeight + 12
                width: door.cellWidth - 24
                height: door.cellHeight - 24
                instrument: game.magnets[index]
                lit: game.lit === index
                enabled: game.stage === ImasManager.Answering || guide.imaExemplo
                onClicked: guide.ClicouIma(index)
            }
        }
    }

    Flowchart {
        id: tutorial
        variables: ({ dificuldade: -1 })
        // After the manager, which sets the variable.
        order: 1

        Block {
            autoStart: true

            If {
                condition: tutorial.variables.dificuldade === 0

                Call { onRun: guide.InicioTutorial() }
                Say { phrase: "Imas/Tutorial/Inicio" }
                Say { phrase: "Imas/Tutorial/ToqueIniciar"; target: start; hold: true }
                WaitUntil { condition: guide.imaExemplo }
                Say { phrase: "Imas/Tutorial/ToqueNoInstrumento"; hold: true }
                WaitUntil { condition: guide.exampleTried }
                Say { phrase: "Imas/Tutorial/Repetir" }
                Call { onRun: guide.VoltaAoJogo() }
            }
        }
        Block {
            message: "AjudaPlayer"

            Call { onRun: guide.AjudaIma() }
        }
        Block {
            message: "MostraDica"

            If {
                condition: replay.useLimit > 0
                otherwise: Say { phrase: "Imas/Tutorial/DicaNomes" }

                Say { phrase: "Imas/Tutorial/DicaRepetir" }
            }
        }
    }
}
