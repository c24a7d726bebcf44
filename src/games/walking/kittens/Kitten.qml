pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Grid
import Solvira.Kittens
import Solvira.Ui

// One kitten in the yard. The item's centre is its chin, where a pointing hand belongs.
WorldItem {
    id: kitten

    // One entry of the manager's gatinhosClones.
    required property var modelData
    required property GatinhosManager game
    required property Map2DGrid grid

    objectName: modelData.name
    width: 220
    height: 180
    pivot: Qt.point(0.5, 1)
    worldPosition: legs.position
    sortingLayer: "Characters"
    sortingOrder: legs.sortingOrder
    Accessible.role: Accessible.Graphic
    Accessible.name: Tr.text("Jogos/Gatinhos/Gatinho")

    GatinhosControl { id: control; name: kitten.modelData.name; gm: legs; headHeight: 2.4 }
    GatinhosMoviment {
        id: legs
        aStar: aStarGato
        speed: kitten.game.kittenSpeed
        maxMinScreen: kitten.game.maxMinHW
        posFinal: kitten.modelData.spot
    }
    PathFinder { id: aStarGato; mapGrid: kitten.grid; mover: legs }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 300
        visible: control.highlight
        source: "kittens/art/highlight"
    }
    KittenFigure {
        x: parent.width / 2
        y: parent.height
        coat: kitten.modelData.coat
        fur: kitten.game.easterEgg ? kitten.game.rainbow : coat.fur
        legs: legs
    }
    Lazy {
        x: parent.width - 100
        y: parent.height - 64
        active: control.acabou
        sourceComponent: Surface {
            width: 104
            height: 76
            radius: 38
            color: control.pontuacao === 1 ? Theme.success : Theme.danger
            border.color: Theme.card
            border.width: 4
            elevation: 0

            BodyText {
                anchors.centerIn: parent
                text: "x" + control.pontuacao
                color: Theme.card
                font.bold: true
            }
        }
    }
}
