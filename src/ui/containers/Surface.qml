import QtQuick
import Solvira.Ui

// A rounded rectangle over a soft shadow. The shadow is stacked from plain rectangles, which every renderer can draw.
Rectangle {
    id: surface

    property real elevation: 12

    component Shade: Rectangle {
        required property real drop
        required property real corner

        anchors.fill: parent
        anchors.leftMargin: -drop / 2
        anchors.rightMargin: -drop / 2
        anchors.bottomMargin: -drop
        z: -1
        visible: drop > 0
        // A hidden shade drops its rounded corners, which the software renderer keeps as pictures.
        radius: visible ? corner + drop / 2 : 0
        color: Theme.shadow
    }

    radius: Theme.radius
    color: Theme.card

    Shade { drop: surface.elevation; corner: surface.radius; opacity: 0.6 }
    Shade { drop: surface.elevation * 0.65; corner: surface.radius }
    Shade { drop: surface.elevation * 0.3; corner: surface.radius }
    SeamCover {}
}
