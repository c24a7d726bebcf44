import Solvira.Core
import Solvira.Engine
import Solvira.Training

AppScene {
    id: root

    property int tutorialCalls

    Flowchart { id: hubTutorial }
    MoodQuestion { flowchart: hubTutorial; onFinished: root.tutorialCalls++ }
}
