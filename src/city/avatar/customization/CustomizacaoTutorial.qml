import Solvira.Avatar
import Solvira.Engine

Flowchart {
    id: chart

    required property TutorialCustom steps
    required property CustomizacaoManager manager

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
        Say { phrase: "Avatar/Tutorial/Setas" }
        Call { onRun: chart.steps.MostrarTudo() }
        WaitUntil { condition: chart.variables.MostrarBotaoVoltar }
        Call { onRun: chart.steps.MostrarVoltar() }
        Say { phrase: "Avatar/Tutorial/Voltar"; target: chart.steps.pronto }
        Call { onRun: chart.steps.FimTutorial() }
    }
}
