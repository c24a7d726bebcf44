import QtQuick
import Solvira.Engine
import Solvira.Kittens

// The guided first level, and what the guide says about hints. In play she asks for no tap: the kittens need the eyes.
Flowchart {
    id: tutorial

    required property GatinhosManager game
    required property TutorialHandlerGatinhos handler
    required property Item meterItem

    // After the manager, which sets the level.
    order: 1
    variables: ({ level: -1, alimentouGato1: false })

    Block {
        autoStart: true

        If {
            condition: tutorial.variables.level === 0

            Call { onRun: tutorial.handler.begin() }
            Call { onRun: tutorial.handler.OcultarBotoes(false) }
            Call { onRun: tutorial.handler.EscondePlayerPetiscos(false) }
            Call { onRun: tutorial.handler.PausaMovimentoGatinhos(true) }
            Say { phrase: "Jogos/Gatinhos/Tutorial/Fome" }
            Call { onRun: tutorial.handler.EscondePlayerPetiscos(true) }
            Say { phrase: "Jogos/Gatinhos/Tutorial/UmParaCada" }
            Call { onRun: tutorial.handler.desactiveCollider("gatinho_0", true) }
            Call { onRun: tutorial.handler.placeIndicador("gatinho_0") }
            Say { phrase: "Jogos/Gatinhos/Tutorial/Toque"; hold: true }
        }
    }
    Block {
        message: "AlimentouPrimeiroGato"

        Hush {}
        Wait { seconds: 1.6 }
        Call { onRun: tutorial.handler.PausaMovimentoGatinhos(false) }
        Call { onRun: tutorial.handler.IndicarPetisco(tutorial.meterItem) }
        Say { phrase: "Jogos/Gatinhos/Tutorial/Espere" }
        Call { onRun: tutorial.handler.AnimaPetisco() }
        Wait { seconds: 1 }
        Call { onRun: tutorial.handler.desactiveColliderAlimentado(true, false) }
        Call { onRun: tutorial.handler.placeIndicadorAlimentar() }
        Say { phrase: "Jogos/Gatinhos/Tutorial/Outro"; hold: true }
    }
    Block {
        message: "AlimentouSegundoGato"

        Hush {}
        If {
            // Whoever met the kittens in the first run knows the daily challenge already.
            condition: !tutorial.game.newcomer || tutorial.game.training || tutorial.game.refazendoTutorial === 1
            otherwise: Call { onRun: tutorial.handler.casaDesafios() }

            Call { onRun: tutorial.handler.clickSkipTutorial() }
        }
    }
    Block {
        message: "PularTutorial"

        Call { onRun: tutorial.handler.EscondePlayerPetiscos(true) }
        Call { onRun: tutorial.handler.PausaMovimentoGatinhos(false) }
    }
    Block {
        message: "IrCasaDesafio"

        Wait { seconds: 2 }
        Say { phrase: "Jogos/Gatinhos/Tutorial/Desafio" }
        Call { onRun: tutorial.handler.VoltarCidade() }
    }

    Block {
        message: "LembreteDica"

        If { condition: tutorial.variables.level === 0; Stop {} }
        Say { phrase: tutorial.game.offersHints ? "Jogos/Gatinhos/LembreteDica" : "Jogos/Gatinhos/Conselho"; hold: true }
        Wait { seconds: 7 }
        Hush {}
    }
    Block {
        message: "MostraDica"

        Say { phrase: "Jogos/Gatinhos/MostraDica"; hold: true }
        Wait { seconds: 7 }
        If { condition: tutorial.phrase === "Jogos/Gatinhos/MostraDica"; Hush {} }
    }
    Block {
        message: "MostrarDica"

        Say { phrase: "Jogos/Gatinhos/MostrarDica"; hold: true }
        Wait { seconds: 3 }
        Call { onRun: tutorial.game.mostrarDica() }
        Wait { seconds: 3 }
        Hush {}
    }
}
