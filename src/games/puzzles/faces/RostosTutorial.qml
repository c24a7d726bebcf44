import Solvira.Engine
import Solvira.Faces

// Explains what is new in this level, if anything, and then lets the round begin.
Flowchart {
    id: tutorial

    required property RostosGameManager game

    signal finished

    function skip() {
        stopAllBlocks();
        finished();
    }

    // After the manager, which decides what there is to explain.
    order: 1

    Block {
        autoStart: true

        If {
            condition: tutorial.game.explainsBasics

            Say { phrase: "Jogos/Rostos/Tutorial/Inicio" }
            Say { phrase: "Jogos/Rostos/Tutorial/Escolha" }
        }
        If {
            condition: tutorial.game.explainsMask

            Say { phrase: "Jogos/Rostos/Tutorial/Azulejos" }
            Say { phrase: "Jogos/Rostos/Tutorial/Parar" }
        }
        If {
            condition: tutorial.game.explainsMixed

            Say { phrase: "Jogos/Rostos/Tutorial/Mistas" }
            Say { phrase: "Jogos/Rostos/Tutorial/Metade" }
        }
        Call { onRun: tutorial.finished() }
    }
}
