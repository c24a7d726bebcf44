import Solvira.Core
import Solvira.Training

AppScene {
    TrainingScreens {}
}
