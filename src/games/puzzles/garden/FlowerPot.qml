import QtQuick
import Solvira.Engine
import Solvira.Garden
import Solvira.Ui

// A pot on its cell. The plant is in bud until the pot stands on soil.
Item {
    id: view

    required property BoxPush pot
    property string flower
    property bool marked: false

    x: pot.position.x * width
    y: pot.position.y * height
    z: pot.sortingOrder

    CellMark { shown: view.marked }
    Item {
        y: -0.3 * view.height
        width: view.width
        height: 0.75 * view.height
        transformOrigin: Item.Bottom
        z: 1

        Picture {
            objectName: "Planta0"
            anchors.fill: parent
            source: "garden/art/" + view.flower + "-bud"
            visible: !view.pot.blooming
        }
        Picture {
            objectName: "Planta1"
            anchors.fill: parent
            source: "garden/art/" + view.flower + "-bloom"
            visible: view.pot.blooming
            scale: view.pot.blooming ? 1 : 0.6
            transformOrigin: Item.Bottom

            Behavior on scale {
                NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack }
            }
        }
        SequentialAnimation on rotation {
            running: view.pot.gameOver
            loops: 3

            NumberAnimation { to: 10; duration: 150 }
            NumberAnimation { to: -10; duration: 300 }
            NumberAnimation { to: 0; duration: 150 }
        }
    }
    Picture {
        anchors.fill: parent
        source: "garden/art/pot"
    }
    Picture {
        x: 0.35 * view.width
        y: 0.56 * view.height
        width: 0.3 * view.width
        height: width
        source: "ui/art/badge-check"
        visible: view.pot.blooming
    }
}
