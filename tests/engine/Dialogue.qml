import QtQuick
import Solvira.Engine

Scene {
    id: scene

    property string calls

    Flowchart {
        id: chart
        variables: ({ level: 0, done: false })

        Block {
            message: "Start"
            Say { text: "first" }
            Wait { seconds: 1 }
            If {
                condition: chart.variables.level === 0
                otherwise: [ Call { onRun: scene.calls += "else " }, Stop {} ]
                Call { onRun: scene.calls += "then " }
            }
            Say { text: "held"; hold: true }
            WaitUntil { condition: chart.variables.done }
            Play { block: ending }
        }
        Block {
            id: ending
            Hush {}
            SetVariable { name: "TutState"; value: 2 }
        }
        Block {
            message: "Skip"
            Call { onRun: chart.stopAllBlocks() }
            Call { onRun: scene.calls += "too late " }
        }
        Block {
            message: "Error"
            Say { text: "error" }
        }
    }
}
