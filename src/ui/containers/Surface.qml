import QtQuick
import Solvira.Ui

// A rounded rectangle over a soft shadow. The shadow is stacked from plain rectangles, which every renderer can draw.
Rectangle {
    id: surface

    property real elevation: 12

    component Shade: Rectangle {
        required property real drop
        required property real corner
        // The software renderer keeps a rounded rectangle's corners as pictures with a pixel for each of its own
        // units. A shade measured in screen pixels and scaled back to canvas units keeps them as small as they show.
        readonly property real pixels: Math.max(ItemTree.canvasScale, 0.01)

        x: -drop / 2
        width: (parent.width + drop) * pixels
        height: (parent.height + drop) * pixels
        scale: 1 / pixels
        transformOrigin: Item.TopLeft
        z: -1
        visible: drop > 0
        // A hidden shade drops its rounded corners too.
        radius: visible ? (corner + drop / 2) * pixels : 0
        color: Theme.shadow
    }

    radius: Theme.radius
    color: Theme.card

    Shade { drop: surface.elevation; corner: surface.radius; opacity: 0.6 }
    Shade { drop: surface.elevation * 0.65; corner: surface.radius }
    Shade { drop: surface.elevation * 0.3; corner: surface.radius }
    SeamCover {}
}
