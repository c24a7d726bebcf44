import QtQuick
import Solvira.Engine
import Solvira.Friends

// What the cafeteria's tutorial says.
Flowchart {
    id: guide

    required property CafeteriaTutorial steps
    property Item codeCard
    property Item addCard
    property Item listButton

    variables: ({ TutCafeteria: 0, PerfilCriado: false, Amigos: false })

    Block {
        message: "StartFlowchart"

        Say { phrase: "Cafeteria/Tutorial/BoasVindas" }
        Call { onRun: guide.steps.CriarPerfil() }
        If { condition: !guide.variables.PerfilCriado; Say { phrase: "Cafeteria/Tutorial/Nome"; hold: true } }
    }
    Block {
        message: "Compartilhar"

        Say { phrase: "Cafeteria/Tutorial/Codigo"; target: guide.codeCard }
        Say { phrase: "Cafeteria/Tutorial/Adicionar"; target: guide.addCard }
        Call { onRun: guide.steps.MostrarCodeContainer() }
    }
    Block {
        message: "AddAmigoAgr"

        Say { phrase: "Cafeteria/Tutorial/Lista"; target: guide.listButton; hold: true }
    }
    Block {
        message: "ListaAmigos"

        Say { phrase: "Cafeteria/Tutorial/Enviar" }
        Say { phrase: "Cafeteria/Tutorial/Receber" }
        Call { onRun: guide.steps.MostrarTituloMensagens() }
    }
}
