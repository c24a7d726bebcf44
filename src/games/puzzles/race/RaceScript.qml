import Solvira.Engine
import Solvira.Race

// All that comes before the lap: the tutorial, the notice of a new letter case, and the countdown.
Flowchart {
    id: script

    required property CorridaGameManager game
    required property TutorialCorrida tutorial
    property bool warning: false

    // After the manager, which sets the variables.
    order: 1
    variables: ({ level: 0, treino: false, primeiraVez: false, pulouTutorial: false, MesmaFase: false, difRecorde: 0, difAtual: 0 })

    Block {
        autoStart: true

        If {
            condition: script.variables.level === 1 || script.variables.primeiraVez
            otherwise: Play { block: start }

            Call { onRun: script.tutorial.InicioTutorial() }
            Say { phrase: "Jogos/Corrida/Tutorial/Inicio" }
            Call { onRun: script.tutorial.activateKeyboard(true) }
            Call { onRun: script.tutorial.showWord() }
            Call { onRun: script.tutorial.MostrarTeclaApertar() }
            Say { phrase: "Jogos/Corrida/Tutorial/Letra"; hold: true }
        }
    }
    Block {
        message: "finalTutorial"

        Call { onRun: script.tutorial.DesativarIndicadores() }
        Hush {}
        Wait { seconds: 0.8 }
        Say { phrase: "Jogos/Corrida/Tutorial/Acertou" }
        Say { phrase: "Jogos/Corrida/Tutorial/Relogio" }
        Call { onRun: script.tutorial.FimTutorial() }
        Play { block: start }
    }
    Block {
        message: "verificarAvisos"

        Call { onRun: script.warning = true }
        Call { onRun: script.tutorial.activateKeyboard(true) }
        Say { phrase: script.variables.difAtual === 1 ? "Jogos/Corrida/Aviso/Primeira" : "Jogos/Corrida/Aviso/Mesclado" }
        Call { onRun: script.tutorial.ToggleShiftIndicator(true) }
        Say { phrase: "Jogos/Corrida/Aviso/Tecla" }
        Call { onRun: script.tutorial.DesativarIndicadores() }
        Call { onRun: script.warning = false }
    }
    Block {
        id: start

        Call { onRun: script.game.atualizaDifFluxo() }
        // The countdown begins once the curtain and the guide's words have gone.
        WaitUntil { condition: !script.warning && !script.game.covered }
        Call { onRun: script.tutorial.activeCountDown() }
    }
}
