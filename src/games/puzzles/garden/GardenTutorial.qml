import Solvira.Engine
import Solvira.Garden

// The guide's lines: the lesson of level 1, and the reminder that there are hints.
Flowchart {
    id: chart

    required property Sokogarden_Manager game
    required property TutorialHandlerSokogarden handler

    Block {
        autoStart: true

        If {
            condition: chart.game.faseAtual === 1

            Call { onRun: chart.handler.InicioTutorial() }
            Call { onRun: chart.handler.destaque = TutorialHandlerSokogarden.Vasos }
            Say { phrase: "Jogos/Jardim/Tutorial/Vasos" }
            Call { onRun: chart.handler.destaque = TutorialHandlerSokogarden.Terras }
            Say { phrase: "Jogos/Jardim/Tutorial/Terras" }
            Call { onRun: chart.handler.destaque = TutorialHandlerSokogarden.Obstaculos }
            Say { phrase: "Jogos/Jardim/Tutorial/Obstaculos" }
            Call { onRun: chart.handler.ShowBotoesControle(WalkAxes.Right) }
            Say { phrase: "Jogos/Jardim/Tutorial/Empurre"; hold: true }
        }
    }
    Block {
        message: "moveuPrimeiraVez"

        Say { phrase: "Jogos/Jardim/Tutorial/Floresceu" }
        Say { phrase: "Jogos/Jardim/Tutorial/Continue"; hold: true }
    }
    Block {
        message: "moveuSegundaVez"

        Say { phrase: "Jogos/Jardim/Tutorial/Passos" }
        Call { onRun: chart.handler.MostrarLandmark() }
        Say { phrase: "Jogos/Jardim/Tutorial/Pegadas"; hold: true }
    }
    Block {
        message: "moveuTerceiraVez"

        Call { onRun: chart.handler.ShowBotoesControle(WalkAxes.Up) }
        Say { phrase: "Jogos/Jardim/Tutorial/Ultimo"; hold: true }
    }
    Block {
        message: "LembrarDica"

        If {
            condition: !chart.game.training && chart.game.faseAtual > 1

            Say { phrase: "Jogos/Jardim/LembrarDica" }
        }
    }
}
