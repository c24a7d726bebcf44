pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Avatar
import Solvira.Engine
import Solvira.Garden

// The walled plot with all that stands on it. Its wall is half a cell thick and lies outside the item.
Item {
    id: plot

    required property Sokogarden_Manager game
    required property GridMove player
    required property TutorialHandlerSokogarden tutorial
    property int cell
    // While a panel or the pause covers the plot, the gardener holds still, so that nothing behind it is redrawn.
    property bool still: false

    width: player.columns * cell
    height: player.rows * cell

    GardenGround {
        columns: plot.player.columns
        rows: plot.player.rows
        cell: plot.cell
    }
    Repeater {
        model: plot.player.goals

        Picture {
            required property point modelData

            x: modelData.x * plot.cell
            y: modelData.y * plot.cell
            width: plot.cell
            height: plot.cell
            source: "garden/art/soil"

            CellMark { shown: plot.tutorial.destaque === TutorialHandlerSokogarden.Terras }
        }
    }
    Repeater {
        model: plot.player.obstacles

        Picture {
            required property var modelData
            required property int index

            x: modelData.cell.x * plot.cell
            y: modelData.cell.y * plot.cell
            width: plot.cell
            height: plot.cell
            source: "garden/art/" + (!modelData.alone ? "hedge" : index % 2 ? "trunk" : "rock")

            CellMark { shown: plot.tutorial.destaque === TutorialHandlerSokogarden.Obstaculos }
        }
    }
    Picture {
        objectName: "Landmark"
        x: plot.tutorial.landMark.x * plot.cell
        y: plot.tutorial.landMark.y * plot.cell
        width: plot.cell
        height: plot.cell
        source: "garden/art/footprints"
        visible: plot.tutorial.destaque === TutorialHandlerSokogarden.Landmark

        CellMark {}
    }
    Repeater {
        model: plot.player.caixas

        FlowerPot {
            required property var modelData

            width: plot.cell
            height: plot.cell
            pot: modelData
            flower: ["daisy", "sunflower", "hibiscus"][plot.game.floresNivel]
            marked: plot.tutorial.destaque === TutorialHandlerSokogarden.Vasos
        }
    }
    Item {
        objectName: "SokoPlayer"
        x: plot.player.position.x * plot.cell
        y: plot.player.position.y * plot.cell
        z: plot.player.sortingOrder
        width: plot.cell
        height: plot.cell

        // Tells which cell the tall figure stands on.
        Picture {
            anchors.fill: parent
            source: "garden/art/standing"
        }
        Avatar {
            readonly property int workPose: plot.player._push ? Avatar.Push : plot.player._moveu ? Avatar.Walk : Avatar.Stand

            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.82 * plot.cell - height
            height: 1.4 * plot.cell
            preset: Avatar.Jardim
            pose: plot.game.venceu ? Avatar.Cheer : workPose
            mood: plot.game.venceu ? Avatar.Happy : Avatar.Calm
            facing: [Avatar.Left, Avatar.Right, Avatar.Back, Avatar.Front][plot.player._direcao]
            speed: plot.still ? 0 : plot.game.venceu ? 1 : 2
        }
    }
}
