import QtQuick
import Solvira.Engine
import Solvira.Ui

// The room behind the figure, down to `floorY`, over a plain panel for the controls.
Rectangle {
    id: room

    property real floorY
    // Shows only the window, behind a figure seen from the waist up.
    property bool closeUp: false
    // Where a figure's feet stand on the rug.
    readonly property real rugY: floorY - 62
    readonly property int sillY: 1250
    readonly property int artHeight: 1600

    anchors.fill: parent
    color: Theme.paper

    Picture {
        width: parent.width
        height: room.floorY
        source: "avatar/art/dressing-room"
        fillMode: Picture.Crop
        alignY: room.closeUp ? Math.max(0, (room.sillY - height) / (room.artHeight - height)) : 1
    }
    Rectangle { y: room.floorY; width: parent.width; height: 8; color: "#8A5A3B" }
}
