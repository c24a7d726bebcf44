pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Kittens
import Solvira.Ui

// A kitten's drawing, around the ground under its head. The head stays put when the body turns, so it is easy to follow.
Item {
    id: figure

    // A row of prefabsGatinhos in data/kittens/yard.json.
    required property var coat
    required property GatinhosMoviment legs
    property color fur: coat.fur

    readonly property bool sideways: legs.estados === GatinhosMoviment.Sideways || legs.estados === GatinhosMoviment.EatingSideways
    readonly property bool eating: legs.estados === GatinhosMoviment.EatingUpright || legs.estados === GatinhosMoviment.EatingSideways
    readonly property bool walking: legs.direction.x !== 0 || legs.direction.y !== 0
    readonly property string mood: eating || legs.estados === GatinhosMoviment.Fed ? "happy" : legs.estados === GatinhosMoviment.Hungry ? "sad" : "awake"
    // -1 to 1. It follows the ground covered, so the paws keep pace with any speed and stop with the game.
    readonly property real stride: walking ? Math.sin((legs.direction.x !== 0 ? legs.position.x : legs.position.y) * Math.PI) : 0
    property real chewing
    property real ducking: 0

    // The shared drawings use the stand-in colours on the left; those of one coat use its own fur.
    readonly property var colours: ({ "#F0A050": fur, "#D07830": coat.mark, "#FFF6E6": coat.paw, [coat.fur]: fur })

    component Part: Picture {
        recolor: figure.colours
    }
    component Leg: Part {
        y: -54
        source: "kittens/art/leg"
        transformOrigin: Item.Top
    }

    CabecaAnim {
        onDesce: duck.restart()
        onVira: tilt.restart()
    }
    SequentialAnimation {
        id: duck

        NumberAnimation { target: figure; property: "ducking"; to: 8; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: figure; property: "ducking"; to: 0; duration: 400; easing.type: Easing.InOutQuad }
    }
    SequentialAnimation {
        id: tilt

        NumberAnimation { target: head; property: "rotation"; to: -10; duration: 350; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: head; property: "rotation"; to: 0; duration: 350; easing.type: Easing.InOutQuad }
    }
    SequentialAnimation on chewing {
        running: figure.eating && !GameTime.stopped
        loops: 6
        alwaysRunToEnd: true

        NumberAnimation { to: 10; duration: 150 }
        NumberAnimation { to: 0; duration: 150 }
    }

    Item {
        id: gato
        transform: Scale { xScale: figure.legs.direita ? -1 : 1 }

        Picture {
            x: (figure.sideways ? 36 : 0) - width / 2
            y: -24
            source: "kittens/art/shadow"
        }
        Part {
            x: figure.sideways ? 84 : 28
            y: figure.sideways ? -158 : -118
            source: "kittens/art/tail"
            transformOrigin: Item.BottomLeft
            rotation: (figure.mood === "sad" ? 38 : figure.sideways ? -8 : 6) + 5 * figure.stride
        }
        // Most kittens face the player when they arrive: their side is made when one first turns, and kept.
        Lazy {
            id: side
            active: false
            visible: figure.sideways
            sourceComponent: Item {
                Leg { x: -8; rotation: 24 * figure.stride }
                Leg { x: 50; rotation: -24 * figure.stride }
                Leg { x: -30; rotation: -24 * figure.stride }
                Leg { x: 72; rotation: 24 * figure.stride }
                Part { x: -44; y: -112; source: "kittens/art/" + figure.coat.name + "-side" }
            }
        }
        Binding { target: side; property: "active"; value: true; when: figure.sideways; restoreMode: Binding.RestoreNone }
        Item {
            visible: !figure.sideways

            Part { x: -75; y: -112; source: "kittens/art/" + figure.coat.name + "-front" }
            Leg { x: -39; y: -50 - 12 * Math.max(0, figure.stride) }
            Leg { x: 3; y: -50 + 12 * Math.min(0, figure.stride) }
        }
    }
    Part {
        id: head
        x: -width / 2
        y: -266 + (figure.eating ? 16 : 0) + figure.chewing + figure.ducking + 3 * Math.abs(figure.stride)
        source: "kittens/art/" + figure.coat.name + "-head"
        transformOrigin: Item.Bottom

        Part {
            // It looks where it is going.
            x: 7 * figure.legs.direction.x
            y: -4 * figure.legs.direction.y
            source: "kittens/art/face-" + figure.mood
            recolor: ({ "#7FC46B": figure.coat.eye, "#4A3530": figure.coat.line, "#3A2A28": figure.coat.lid })
        }
    }
    Picture {
        x: -34
        y: -92
        width: 68
        visible: figure.eating
        source: "kittens/art/cookie-bitten"
    }
}
