pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Race

// The runner on the track, in scenery that changes with the tier.
Item {
    id: landscape

    required property CorridaGameManager game
    // Where the runner's feet are.
    required property real groundY
    readonly property alias playerAnimator: runner.animator
    readonly property real pixelsPerUnit: 560
    readonly property real runnerX: 270
    readonly property string place: game.faseAtual > 24 ? "farm" : game.faseAtual > 12 ? "beach" : "town"

    component Layer: SceneryLayer {
        game: landscape.game
        pixelsPerUnit: landscape.pixelsPerUnit
    }

    Picture {
        width: landscape.width
        height: landscape.groundY
        source: "race/art/sky"
        fillMode: Picture.Crop
        alignY: 1
    }
    Layer { y: landscape.groundY - 860; source: "race/art/clouds"; parallaxIndex: -9 }
    Layer { y: landscape.groundY - 600; source: landscape.game.faseAtual > 0 ? `race/art/${landscape.place}-far` : ""; parallaxIndex: -8 }
    Layer { y: landscape.groundY - 560; source: landscape.game.faseAtual > 0 ? `race/art/${landscape.place}-near` : ""; parallaxIndex: -4 }
    Picture {
        y: landscape.groundY - 80
        width: landscape.width
        source: "race/art/track"
    }
    Repeater {
        model: landscape.game.obstacles

        Picture {
            id: thing

            required property CorridaObstacle modelData

            // Each drawing has its foot in the middle, 70 px above its lower edge.
            x: Math.round(landscape.runnerX + modelData.x * landscape.pixelsPerUnit - width / 2)
            y: landscape.groundY - height + 70
            source: modelData.picture
            transform: Rotation {
                origin.x: thing.width / 2 + 50
                origin.y: thing.height - 70
                angle: thing.modelData.fall * (thing.modelData.hitUp ? 16 : 84)
            }
        }
    }
    Runner {
        id: runner
        objectName: "CorridaPlayerFem"
        x: landscape.runnerX
        y: landscape.groundY
        pace: landscape.game.currentSpeed
    }
    Layer { y: landscape.groundY + 30; source: "race/art/flowers"; parallaxIndex: 1 }
}
