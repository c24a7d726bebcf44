import Solvira.Core
import Solvira.Training

AppScene {
    DesafioDiarioHost {}
    MostrarDesafioCompleto { onPainelDesafios: panel.objectName = "reopened" }
    ChallengePanel { id: panel; onClosed: visible = false }
    PopupDesafioConcluido {}
}
