pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Avatar
import Solvira.Engine
import Solvira.Grid
import Solvira.Kittens

// The yard and all that moves in it. Like its background, it is centred on the canvas.
WorldView {
    id: view

    required property GatinhosManager game
    property bool showsPlayer: true
    readonly property alias thrower: thrower
    readonly property alias comida: comida
    readonly property alias meter: meter

    objectName: "yard"
    pixelsPerUnit: 54
    camera: Qt.point(0, 5)
    sortingLayers: ["Characters", "Effects"]

    Map2DGrid { id: lawn; colliderTiles: Array(16).fill(".".repeat(16)) }
    CookieThrower { id: thrower; maoPlayer: Qt.point(-5, 16); onBalanca: meter.wobble() }
    ComidaControl { id: comida }
    PlayerAnimGatos { playerAnim: player }
    Connections {
        function onCheckmarkShown(position: point, acerto: bool) {
            checkmark.worldPosition = position;
            badge.source = acerto ? "ui/art/badge-check" : "ui/art/badge-cross";
            popping.restart();
        }

        target: view.game
    }

    // On the press, since the target moves.
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => view.game.touch(view.toWorld(Qt.point(mouse.x, mouse.y)))
    }
    WorldItem {
        worldPosition: Qt.point(-6.4, 11.2)
        sortingLayer: "Characters"
        opacity: view.showsPlayer && !view.game.ended ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 600 } }

        Avatar {
            id: player
            x: -width / 2
            y: -height
            height: 400
            preset: Avatar.Gatinhos
            mood: Avatar.Happy
        }
        CookieMeter {
            id: meter
            x: 140
            y: -270
            visible: !comida.hidden
            fill: view.game.quantidadeComida > 0 ? comida.fill : 0
        }
    }
    Repeater {
        model: view.game.gatinhosClones

        Kitten { game: view.game; grid: lawn }
    }
    WorldItem {
        worldPosition: thrower.cookiePosition
        sortingLayer: "Effects"
        visible: thrower.mexerComida

        Picture {
            anchors.centerIn: parent
            width: 84
            height: 84
            rotation: thrower.cookiePosition.y * 40
            source: "kittens/art/cookie"
        }
    }
    WorldItem {
        id: checkmark
        sortingLayer: "Effects"

        Picture {
            id: badge
            x: 24
            y: -116
            width: 120
            height: 120
            opacity: 0
        }
        SequentialAnimation {
            id: popping

            PropertyAction { target: badge; property: "opacity"; value: 1 }
            NumberAnimation { target: badge; property: "scale"; from: 0.3; to: 1; duration: 260; easing.type: Easing.OutBack }
            PauseAnimation { duration: 600 }
            NumberAnimation { target: badge; property: "opacity"; to: 0; duration: 260 }
        }
    }
}
