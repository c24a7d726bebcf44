import Solvira.Core
import Solvira.Engine
import Solvira.Kittens
import Solvira.Ui

// The first description that a newcomer meets, so the guide explains it. She never stands in the way of the buttons,
// and leaves the picture free once she has been read.
DescriptionScene {
    id: scene

    DescricaoSelecionaTutorial { id: tour; tutorial: flowchart }
    Flowchart {
        id: flowchart

        Block {
            message: "startTutorial"

            Say { phrase: "Jogos/Gatinhos/Passeio"; hold: true }
            Wait { seconds: 3 }
            Call { onRun: tour.placeIndicador(true) }
            Call { onRun: tour.DesativarTutorialSelecao() }
            // Her words give way to the picture; the hand stays on the button.
            Wait { seconds: 6 }
            Hush {}
        }
        Block {
            message: "pular"

            Call { onRun: tour.placeIndicador(false) }
            Call { onRun: tour.DesativarTutorialSelecao() }
            Call { onRun: flowchart.stopAllBlocks() }
        }
    }
    DialogueBox {
        flowchart: flowchart
        passage: scene.backButton
        atTop: true
        edgeMargin: 240
        skippable: true
        onSkipped: tour.PularTutorial()
    }
    PointingHand { target: tour.indicadorUI ? scene.playButton : null }
}
