import Solvira.Engine
import Solvira.Market

// All that the guide says in the store.
Flowchart {
    id: chart

    required property TutorialHandler2 guide
    required property TutorialMercado advice
    required property PlayerCollision contacts
    required property PlayerColissaoMercadoTutorial guidedContacts
    property bool teaching: false
    property bool explainsHints: false

    variables: ({ dificuldade: 0, training: false })

    Block {
        id: openStore
        message: "JogoNormal"
        Call { onRun: chart.guide.iniciarJogoNormal() }
    }
    Block {
        message: "PularTutorial"
        Call { onRun: chart.teaching = false }
        Call { onRun: chart.contacts.setTutorial() }
        Call { onRun: chart.guidedContacts.botaoDesligaTutorial() }
        Play { block: openStore }
    }
    Block {
        message: "StartTutorial"
        Call { onRun: chart.teaching = true }
        Call { onRun: chart.guide.AtivouTutorial() }
        Say { phrase: "Jogos/Mercado/Tutorial/Chegada" }
        Call { onRun: chart.guide.indicarGondola() }
        Call { onRun: chart.guide.podeMover() }
        Say { phrase: "Jogos/Mercado/Tutorial/Banca"; hold: true }
    }
    Block {
        message: "Listav2"
        Call { onRun: chart.guide.indicarLista() }
        Say { phrase: "Jogos/Mercado/Tutorial/AbrirLista"; hold: true }
    }
    Block {
        message: "TutorialListas2"
        Call { onRun: chart.guide.indicarLista() }
        Say { phrase: "Jogos/Mercado/Tutorial/FecharLista"; hold: true }
    }
    Block {
        message: "Arrastar"
        Call { onRun: chart.guide.mostrarArrastar() }
        Say { phrase: "Jogos/Mercado/Tutorial/Arrastar"; hold: true }
    }
    Block {
        message: "TutorialSairGondola2"
        If {
            condition: !chart.guide.inventario
            Call { onRun: chart.guide.tutorialInventario() }
            Stop {}
        }
        Call { onRun: chart.guide.mostrarSair() }
        Say { phrase: "Jogos/Mercado/Tutorial/Sair"; hold: true }
    }
    Block {
        message: "TutorialInventario"
        Call { onRun: chart.guide.indicarInventario() }
        Say { phrase: "Jogos/Mercado/Tutorial/AbrirCarrinho"; hold: true }
    }
    Block {
        message: "TutorialInventario2"
        Call { onRun: chart.guide.indicarInventario() }
        Say { phrase: "Jogos/Mercado/Tutorial/FecharCarrinho"; hold: true }
    }
    Block {
        message: "TutorialCaixav2"
        Call { onRun: chart.guide.ativarCaixa() }
        Call { onRun: chart.guide.indicarCaixa() }
        Call { onRun: chart.guide.podeMover() }
        Say { phrase: "Jogos/Mercado/Tutorial/Caixa"; hold: true }
    }
    Block {
        message: "PrimeiraDica"
        Call { onRun: chart.explainsHints = true }
        Say { phrase: "Jogos/Mercado/Tutorial/PrimeiraDica" }
        Call { onRun: chart.explainsHints = false }
        Call { onRun: chart.advice.PrimeiraDicaFalse() }
    }
    Block {
        message: "Relembrar"
        If {
            condition: chart.variables.training
            otherwise: Say { phrase: "Jogos/Mercado/Tutorial/Relembrar" }
            Say { phrase: "Jogos/Mercado/Tutorial/RelembrarTreino" }
        }
    }
}
