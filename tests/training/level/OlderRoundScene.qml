import Solvira.Core
import Solvira.Faces
import Solvira.Training

AppScene {
    RostosGameManager { id: game }
    MostrarNivel { width: 600; fasesPassadas: 12 }
    OlderEndScreen {
        manager: game
        script.tipoJogo: GameOver.Gatinho
    }
}
