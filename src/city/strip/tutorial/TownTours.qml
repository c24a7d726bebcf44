import QtQuick
import Solvira.Engine
import Solvira.Strip

// The town's two tutorials: the tour of a first visit (TutState above 0), and the practice walk.
Flowchart {
    id: tours

    required property BotoesCanvas strip
    required property CidadeTutorial tour
    required property CasaTutorialHelper walk
    property Item leftArrow
    property Item rightArrow
    property Item enterButton

    function skip() {
        tour.FimTutorial();
        walk.jumpTutorial();
    }

    variables: ({ TutState: 0 })
    // After the two components, which decide where to begin.
    order: 1

    Block {
        autoStart: true

        If { condition: tours.variables.TutState > 0; Play { block: firstVisit } }
    }
    Block {
        message: "StartFlowchart"

        If {
            condition: tours.variables.TutState > 0
            otherwise: Play { block: practice }

            Play { block: firstVisit }
        }
    }
    Block {
        id: firstVisit

        If {
            condition: tours.variables.TutState === 1

            Call { onRun: tours.tour.InicioTutorial() }
            Say { phrase: "Cidade/Tutorial/BoasVindas" }
            Call { onRun: tours.tour.InstrucoesGatinhos() }
            Say { phrase: "Cidade/Tutorial/Predios" }
        }
        If {
            condition: tours.variables.TutState <= 2

            Call { onRun: tours.tour.InstrucoesNavegacao() }
            Say { phrase: "Cidade/Tutorial/Setas" }
        }
        Call { onRun: tours.tour.InstrucoesDesafio() }
        Say { phrase: "Cidade/Tutorial/Desafio" }
        Call { onRun: tours.tour.FimTutorial() }
    }
    Block {
        id: practice

        Call { onRun: tours.walk.toggleAllInteraction(false) }
        Call { onRun: tours.walk.moveTo(1) }
        WaitUntil { condition: !tours.strip.walking }
        Say { phrase: "Cidade/Passeio/Direita"; target: tours.rightArrow; hold: true }
    }
    Block {
        message: "MostrarJardim"

        // Every arrival at the garden sends this; only the practice walk has frozen the places.
        If {
            condition: !tours.walk.buttons

            SetVariable { name: "TutState"; value: 3 }
            Say { phrase: "Cidade/Passeio/Jardim"; target: tours.leftArrow; hold: true }
        }
    }
    Block {
        message: "MostrarGatinho"

        Call { onRun: tours.walk.toggleGatinhos() }
        Say { phrase: "Cidade/Passeio/Gatinhos"; target: tours.enterButton; hold: true }
    }
    Block {
        message: "JogarGatinho"

        Hush {}
        SetVariable { name: "TutState"; value: 5 }
    }
}
