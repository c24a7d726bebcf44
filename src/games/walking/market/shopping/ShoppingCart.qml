pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Market

// The cart, with what has been bought behind its wire.
Item {
    id: cart

    required property var items

    objectName: "Carrinho"
    width: 540
    height: 354
    transformOrigin: Item.Bottom
    onItemsChanged: bump.restart()

    Picture {
        anchors.fill: parent
        source: "market/art/cart-inside"
    }
    Repeater {
        model: cart.items

        Picture {
            required property string modelData
            required property int index

            x: 130 + 62 * (index % 5) + (index % 10 < 5 ? 0 : 20)
            y: index % 10 < 5 ? 92 : 8
            z: index % 10 < 5 ? 1 : 0
            width: 130
            height: 130
            rotation: index % 2 ? 8 : -8
            source: Products.picture(modelData)
        }
    }
    Picture {
        anchors.fill: parent
        z: 2
        source: "market/art/cart"
    }
    NumberAnimation { id: bump; target: cart; property: "scale"; from: 0.92; to: 1; duration: 320; easing.type: Easing.OutBack }
}
