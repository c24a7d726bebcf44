import QtQuick
import Solvira.Engine

// The tack that holds the rope on a figure.
WorldItem {
    worldSize: Qt.size(0.26, 0.26)
    sortingLayer: "pins"

    Collider { radius: 0.05; trigger: true }
    Picture {
        anchors.fill: parent
        source: "origami/art/pin"
    }
}
