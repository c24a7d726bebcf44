import Solvira.Engine

// Level 1 is a guided round, and level 12 explains that the symbols' places count.
Flowchart {
    id: tutorial

    variables: ({ dificuldade: 0 })
    // After the manager, which sets the variable.
    order: 1

    Block {
        autoStart: true

        If {
            condition: tutorial.variables.dificuldade === 1

            Say { phrase: "Jogos/Contador/Tutorial/Carta" }
            Say { phrase: "Jogos/Contador/Tutorial/Contar" }
        }
    }
    Block {
        message: "Validacao"

        Say { phrase: "Jogos/Contador/Tutorial/Responder" }
    }
    Block {
        message: "leveldoze"

        Say { phrase: "Jogos/Contador/Tutorial/DoisNaipes" }
        Say { phrase: "Jogos/Contador/Tutorial/Ordem" }
    }
}
