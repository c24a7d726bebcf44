pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Origami
import Solvira.Ui

// The board in its wooden tray, as large as `room` allows, with the rope and the controls that choose a row to cut.
WorldView {
    id: tray

    required property OrigamiBoard board
    required property OrigamiChain chain
    required property OrigamiUi origamiUi
    required property TutorialOrigami tutorial
    required property size room
    readonly property alias rope: rope
    readonly property int rows: Math.max(1, board.altura)
    readonly property size extent: Qt.size(3 * board.cell.width, rows * board.cell.height)
    readonly property real rim: 30

    width: extent.width * pixelsPerUnit + 2 * rim
    height: extent.height * pixelsPerUnit + 2 * rim
    pixelsPerUnit: Math.max(1, Math.floor(Math.min((room.width - 2 * rim) / extent.width, (room.height - 2 * rim) / extent.height)))
    sortingLayers: ["figures", "rope", "pins", "controls"]

    OrigamiRope { id: rope }

    Surface {
        anchors.fill: parent
        color: "#FBE8C8"
        border.color: "#8A5A3B"
        border.width: 18
        radius: Theme.radiusLarge
        elevation: 16
    }
    MouseArea {
        objectName: "origamiBoard"
        anchors.fill: parent
        enabled: !tray.origamiUi.cutting
        preventStealing: true
        Accessible.name: Tr.text("Jogos/Origami/Tabuleiro")
        onPressed: mouse => tray.chain.SegurarClick(tray.toWorld(Qt.point(mouse.x, mouse.y)))
        onPositionChanged: mouse => tray.chain.SegurarClick(tray.toWorld(Qt.point(mouse.x, mouse.y)))
        onReleased: tray.chain.liftFinger()
        onCanceled: tray.chain.liftFinger()
    }
    Repeater {
        model: tray.board.figures

        OrigamiFigure {
            required property Origami modelData

            figure: modelData
            worldSize: tray.board.cell
            locked: tray.board.pauseConectGm && !tray.board.pause
            dimmed: tray.origamiUi.chosenRow >= 0 && (figure.slot - 1) % tray.rows !== tray.origamiUi.chosenRow
        }
    }
    // A rope that sags onto the tray's lower rim comes off its last pin.
    WorldItem {
        worldPosition: Qt.point(0, -tray.extent.height / 2 - 0.5)
        visible: rope.strung

        Collider { tag: "Line"; size: Qt.size(tray.extent.width, 1); trigger: true }
    }
    Repeater {
        model: tray.origamiUi.cutting ? tray.rows : 0

        SelectBtnScrt {
            required property int index

            row: index
            origamiUi: tray.origamiUi
            worldPosition: Qt.point(0, ((tray.rows - 1) / 2 - index) * tray.board.cell.height)
            worldSize: Qt.size(tray.extent.width, tray.board.cell.height)
            sortingLayer: "controls"
        }
    }
    WorldItem {
        objectName: "tutorialPointer"
        width: 240
        height: 240
        visible: tray.tutorial.pointing && !rope.strung
        worldPosition: tray.tutorial.pointer
        pivot: Qt.point(0.18, 0.06)
        sortingLayer: "controls"

        Picture {
            anchors.fill: parent
            source: "ui/art/hand"
        }
    }
}
