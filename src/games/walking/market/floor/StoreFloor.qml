import QtQuick
import Solvira.Avatar
import Solvira.Engine
import Solvira.Grid
import Solvira.Market

// The shop floor from x = -5 to 5: four shelves, the checkout and the shopper.
WorldView {
    id: floor

    required property PlayerMoviment_Mercado walker
    required property var openPlaces
    property bool labelled: true
    property bool backRowCovered: false
    readonly property alias grid: grid
    readonly property var places: ({ "Geladeira": fridge, "Mercearia": grocery, "Higiene": hygiene, "Horti-frutti": produce, "Caixa": checkout })

    signal tapped(point point)

    anchors.fill: parent
    camera: Qt.point(0, 2.5)
    pixelsPerUnit: 108

    // Each shelf is used from a dead end, so that a walk to another place never opens it in passing.
    Map2DGrid {
        id: grid
        cellsize: 0.5
        colliderTiles: [
            "####.###....###.####",
            "#..................#",
            "#..................#",
            "########....########",
            "########....########",
            "########....########",
            "########....########",
            "########....########",
            "########....########",
            "########....########",
            "####.###....###.####",
            "#................###",
            "#................###",
            "#................###",
            "####.......#########",
            "####.......#########",
            "####.......#########",
            "####.......#########"
        ]
    }
    ScaleChange { id: depth; mover: floor.walker; scaleMax: 1; posMax: -4; scaleMin: 0.86; posMin: 4.5 }

    Picture {
        anchors.fill: parent
        z: -1000000
        source: "market/art/floor"
        fillMode: Picture.Crop

        MouseArea {
            anchors.fill: parent
            onClicked: mouse => floor.tapped(floor.toWorld(Qt.point(mouse.x, mouse.y)))
        }
    }

    StorePlace {
        id: fridge
        name: "Geladeira"
        labelled: floor.labelled && !floor.backRowCovered
        openPlaces: floor.openPlaces
        worldPosition: Qt.point(-2.95, 4.45)
        posToGo: Qt.point(-2.75, 4.25)
    }
    StorePlace {
        id: grocery
        name: "Mercearia"
        labelled: floor.labelled && !floor.backRowCovered
        openPlaces: floor.openPlaces
        worldPosition: Qt.point(2.95, 4.45)
        posToGo: Qt.point(2.75, 4.25)
    }
    StorePlace {
        id: hygiene
        name: "Higiene"
        labelled: floor.labelled
        openPlaces: floor.openPlaces
        worldPosition: Qt.point(-2.95, -0.55)
        posToGo: Qt.point(-2.75, -0.75)
    }
    StorePlace {
        id: produce
        name: "Horti-frutti"
        labelled: floor.labelled
        openPlaces: floor.openPlaces
        worldPosition: Qt.point(2.95, -0.55)
        posToGo: Qt.point(2.75, -0.75)
    }
    StorePlace {
        id: checkout
        name: "Caixa"
        labelled: floor.labelled
        openPlaces: floor.openPlaces
        worldPosition: Qt.point(2.95, -4.3)
        posToGo: Qt.point(3.25, -2.25)
        labelY: 268
    }

    WorldItem {
        objectName: "PlayerJogoFem"
        worldPosition: floor.walker.position
        pivot: Qt.point(0.5, 1)
        sortingOrder: -worldPosition.y
        width: shopper.width
        height: shopper.height

        Avatar {
            id: shopper

            readonly property int andar: floor.walker.andar
            readonly property bool sideways: andar === PlayerMoviment_Mercado.Sideways || andar === PlayerMoviment_Mercado.StandingSideways
            readonly property bool standing: andar === PlayerMoviment_Mercado.Standing || andar === PlayerMoviment_Mercado.StandingSideways

            height: 330
            scale: depth.playerScale
            transformOrigin: Item.Bottom
            preset: Avatar.Mercado
            pose: standing ? Avatar.Stand : Avatar.Walk
            facing: sideways ? (floor.walker.mirrored ? Avatar.Left : Avatar.Right) : andar === PlayerMoviment_Mercado.Leaving ? Avatar.Back : Avatar.Front
            speed: 1.8
        }
    }
}
