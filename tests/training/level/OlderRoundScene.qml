import Solvira.Core
import Solvira.Faces
import Solvira.Training

AppScene {
    RostosGameManager { id: game }
    OlderEndScreen {
        manager: game
        script.tipoJogo: GameOver.Gatinho
    }
}
