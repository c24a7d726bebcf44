import QtQuick
import Solvira.Engine
import Solvira.Ui

// The room behind the figure, down to `floorY`, over a plain panel for the controls.
Rectangle {
    id: room

    property real floorY
    // Where a figure's feet stand on the rug.
    readonly property real rugY: floorY - 62

    anchors.fill: parent
    color: Theme.paper

    Picture {
        width: parent.width
        height: room.floorY
        source: "avatar/art/dressing-room"
        fillMode: Picture.Crop
        alignY: 1
    }
    Rectangle { y: room.floorY; width: parent.width; height: 8; color: "#8A5A3B" }
}
