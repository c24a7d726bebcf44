import Solvira.Avatar
import Solvira.Engine

Flowchart {
    id: chart

    required property TutorialCustom steps
    required property CustomizacaoManager manager
    // These lines leave by themselves, so that what the hand points at can be pressed meanwhile.
    readonly property real readingSeconds: 8

    variables: ({ MostrarBotaoVoltar: false })

    Block {
        message: "IniciarTutorial"
        Call { onRun: chart.manager.PegarAbaAberta("genero") }
        Call { onRun: chart.steps.InicioTutorial() }
        Say { phrase: "Avatar/Tutorial/Inicio"; hold: true }
    }
    Block {
        message: "CorPele"
        Say { phrase: "Avatar/Tutorial/Pele"; hold: true; target: chart.steps.pele }
    }
    Block {
        message: "MostrarCategorias"
        Say { phrase: "Avatar/Tutorial/Categorias"; hold: true }
        WaitUntil { condition: chart.manager.abaAberta !== "genero" }
        Call { onRun: chart.steps.MostrarTudo() }
        Call { onRun: chart.steps.MostrarSetas() }
        Say { phrase: "Avatar/Tutorial/Setas"; hold: true }
        Wait { seconds: chart.readingSeconds }
        Hush {}
        Call { onRun: chart.steps.MostrarTudo() }
        WaitUntil { condition: chart.variables.MostrarBotaoVoltar }
        Call { onRun: chart.steps.MostrarVoltar() }
        Say { phrase: "Avatar/Tutorial/Voltar"; hold: true; target: chart.steps.pronto }
        Wait { seconds: chart.readingSeconds }
        Call { onRun: chart.steps.FimTutorial() }
    }
}
