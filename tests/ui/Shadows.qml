pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Ui

// Surfaces of the kinds the screens use, each beside a surface built the way they were first built: a rounded
// rectangle over three stacked translucent ones, whose looks the kit's surface keeps.
Scene {
    id: shadows
    objectName: "shadows"

    // elevation, radius, width, height, border width
    readonly property var kinds: [
        [12, 40, 320, 150, 0], [8, 40, 300, 120, 0], [20, 56, 340, 160, 0], [24, 24, 200, 110, 0],
        [4, 24, 260, 90, 0], [6, 40, 150, 150, 0], [16, 0, 300, 120, 0], [8, 60, 120, 120, 8],
        [5.5, 40, 330, 130, 6]
    ]
    readonly property real across: 540

    component Shade: Rectangle {
        required property real drop
        required property real corner
        readonly property real pixels: Math.max(ItemTree.canvasScale, 0.01)

        x: -drop / 2
        width: (parent.width + drop) * pixels
        height: (parent.height + drop) * pixels
        scale: 1 / pixels
        transformOrigin: Item.TopLeft
        z: -1
        visible: drop > 0
        radius: visible ? (corner + drop / 2) * pixels : 0
        color: Theme.shadow
    }

    component Former: Rectangle {
        id: former

        property real elevation

        Shade { drop: former.elevation; corner: former.radius; opacity: 0.6 }
        Shade { drop: former.elevation * 0.65; corner: former.radius }
        Shade { drop: former.elevation * 0.3; corner: former.radius }
        Rectangle {
            x: former.radius - 2
            y: former.border.width
            width: former.width - 2 * x
            height: former.height - 2 * y
            visible: former.radius > 0 && former.color.a === 1 && width > 0
            color: former.color
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    Repeater {
        model: shadows.kinds
        Item {
            id: pair
            required property var modelData
            required property int index

            x: 40.3
            y: 30.7 + index * 200
            Surface {
                objectName: "surface_" + pair.index
                width: pair.modelData[2]
                height: pair.modelData[3]
                elevation: pair.modelData[0]
                radius: pair.modelData[1]
                border.width: pair.modelData[4]
                border.color: Theme.primary
            }
            Former {
                x: shadows.across
                width: pair.modelData[2]
                height: pair.modelData[3]
                elevation: pair.modelData[0]
                radius: pair.modelData[1]
                color: Theme.card
                border.width: pair.modelData[4]
                border.color: Theme.primary
            }
        }
    }
}
