import Solvira.Engine
import Solvira.Origami

// What the guide says. The clock waits during a lesson, and on the first level until the first chain has been made.
Flowchart {
    id: lessons

    required property TutorialOrigami tutorial
    required property OrigamiUi origamiUi

    Block {
        message: "iniciartutorial"

        Call { onRun: lessons.origamiUi.TempoPauseTut() }
        Say { phrase: "Jogos/Origami/Tutorial/Inicio" }
        Say { phrase: "Jogos/Origami/Tutorial/Regra" }
        Call { onRun: lessons.tutorial.IndicarOrigamis() }
        Say { phrase: "Jogos/Origami/Tutorial/Deslize"; hold: true }
    }
    Block {
        message: "contador"

        Say { phrase: "Jogos/Origami/Tutorial/Contador" }
        Say { phrase: "Jogos/Origami/Tutorial/Relogio" }
        Call { onRun: lessons.origamiUi.TempoPauseTut() }
    }
    Block {
        message: "novascores"

        Call { onRun: lessons.origamiUi.TempoPauseTut() }
        Say { phrase: "Jogos/Origami/Tutorial/NovasCores" }
        Call { onRun: lessons.origamiUi.TempoPauseTut() }
    }
    Block {
        message: "faseavancada"

        Call { onRun: lessons.origamiUi.TempoPauseTut() }
        Say { phrase: "Jogos/Origami/Tutorial/FaseAvancada" }
        Say { phrase: "Jogos/Origami/Tutorial/Ajudas" }
        Call { onRun: lessons.origamiUi.TempoPauseTut() }
    }
    Block {
        message: "removerlinha"

        Say { phrase: "Jogos/Origami/Tutorial/RemoverLinha" }
    }
}
