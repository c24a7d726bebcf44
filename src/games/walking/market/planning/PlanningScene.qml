pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Market
import Solvira.Training
import Solvira.Ui

// At home: the player learns the list against the clock, and may put it in a better order.
ActivityScene {
    id: scene

    music: MarketSounds.music
    effects: MarketSounds.effects
    helpPhrases: ["Jogos/Mercado/AjudaLista1", "Jogos/Mercado/AjudaLista2", "Jogos/Mercado/AjudaLista3"]
    canRestart: !visit.training
    onRestarting: planner.Reiniciar()
    pauseButtons: SecondaryButton {
        objectName: "levelsButton"
        visible: !visit.training
        phrase: "Jogos/EscolherFase"
        glyph: "apps"
        onClicked: scene.go("Seleciona_Mercado")
    }
    barContent: [
        FaseAtual {
            dificuldade: visit.level
            infinite: true
        },
        GameClock {
            visible: lesson.timed
            text: countdown.textoTempo
            countsDown: true
            remaining: countdown.barraTempo
        }
    ]

    MarketVisit { id: visit; order: -1 }
    OrganizarLista { id: planner; visit: visit; flowchart: tutorial }
    TutorialListaMercado { id: lesson; visit: visit; flowchartTutorial: tutorial }
    TempoLista {
        id: countdown
        visit: visit
        held: !lesson.timed || tutorial.speaking || scene.help._helpon || scene.curtainShown
        onContinuar: planner.criouListaPropria()
    }
    Flowchart {
        id: tutorial
        order: 1
        variables: ({ dificuldade: 0 })

        Block {
            message: "StartFase01"
            Say { phrase: "Jogos/Mercado/Tutorial/Lista1" }
            Say { phrase: "Jogos/Mercado/Tutorial/Lista2" }
            Call { onRun: lesson.listaTutorial() }
        }
        Block {
            message: "PularTutorial"
            Hush {}
        }
        Block {
            autoStart: true
            If {
                condition: tutorial.variables.dificuldade === 7
                Say { phrase: "Jogos/Mercado/Tutorial/Relogio" }
                Say { phrase: "Jogos/Mercado/Tutorial/Agrupar" }
            }
            If {
                condition: tutorial.variables.dificuldade === 13
                Say { phrase: "Jogos/Mercado/Tutorial/NivelMedio" }
            }
        }
    }

    Picture {
        anchors.fill: parent
        source: "market/art/kitchen"
        fillMode: Picture.Crop
    }
    Card {
        x: Theme.margin
        y: Math.max(scene.topBar.height + 8, (goButton.y - height) / 2 - 120)
        width: scene.width - 2 * Theme.margin
        // A pause must not be extra time to learn the list.
        visible: !countdown.acabouTempo && !scene.pause._pause && !scene.help._helpon
        color: Theme.paper
        padding: 28
        spacing: Theme.gapSmall

        HeadingText {
            phrase: "Jogos/Mercado/Decore"
            centered: true
        }
        ReorderableList {
            objectName: "line"
            options: Array.from(planner.labels)
            pictures: Array.from(planner.pictures)
            rowHeight: Math.max(Theme.touchSize, Math.min(220, 1280 / options.length - Theme.gapSmall))
            onMoved: (from, to) => planner.changeList(from, to)
        }
    }
    Card {
        objectName: "timeUpNotice"
        anchors.centerIn: parent
        width: scene.width - 4 * Theme.margin
        visible: countdown.acabouTempo
        color: Theme.paper

        Emblem {
            Layout.alignment: Qt.AlignHCenter
            picture: "training/art/game-mercado"
            size: 320
        }
        TitleText { phrase: "Jogos/Mercado/TempoAcabou" }
        BodyText {
            text: countdown.textoIrMercado
            centered: true
        }
    }
    PrimaryButton {
        id: goButton
        objectName: "goToStoreButton"
        x: Theme.margin
        y: scene.height - height - Theme.margin
        width: scene.width - 2 * Theme.margin
        enabled: planner.irMercado
        phrase: "Jogos/Mercado/IrMercado"
        glyph: "shopping_cart"
        onClicked: planner.criouListaPropria()
    }
    PointingHand { target: lesson.indicador && !scene.pause._pause && !scene.help._helpon ? goButton : null }
    DialogueBox {
        flowchart: scene.pause._pause ? null : tutorial
        skippable: visit.level === 1
        onSkipped: lesson.PularTutorial()
    }
}
