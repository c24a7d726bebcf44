import QtQuick
import Solvira.Engine

// The arrows on both sides of the figure that show which way to move.
Item {
    id: arrows

    property string direction
    readonly property bool circling: direction === "forward" || direction === "back"
    readonly property real tilt: direction === "up" ? 90 : direction === "down" ? -90 : 0

    height: 180

    Picture {
        height: parent.height
        visible: arrows.direction !== "" && arrows.direction !== "right" && !arrows.circling
        source: "exercises/art/arrow"
        mirror: true
        rotation: arrows.tilt
    }
    Picture {
        anchors.right: parent.right
        height: parent.height
        visible: arrows.direction !== "" && arrows.direction !== "left" && !arrows.circling
        source: "exercises/art/arrow"
        rotation: -arrows.tilt
    }
    Picture {
        y: 80
        height: 260
        visible: arrows.circling
        source: "exercises/art/arrow-round"
        mirror: arrows.direction === "back"
    }
}
