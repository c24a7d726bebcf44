import Solvira.Core
import Solvira.Engine

AppScene {
    Flowchart {
        Block {
            message: "Speak"

            Say { phrase: "Pausa/Titulo" }
        }
    }
    ButtonsFunctions {}
}
