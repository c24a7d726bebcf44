import QtQuick
import Solvira.Engine

// Counts what would reach it after it is swapped out: its own timer, and a signal of the canvas, which gains the next
// scene during the swap.
Scene {
    id: scene

    property int heard: 0

    Timer { interval: 1; repeat: true; running: true; onTriggered: scene.heard++ }
    Connections {
        target: scene.parent
        function onChildrenChanged() { scene.heard++ }
    }
    Rectangle { objectName: "plate"; width: 400; height: 400; color: "#00ff00" }
}
