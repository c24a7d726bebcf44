pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Market
import Solvira.Ui

// A shelf from close by: nine products above the cart.
Item {
    id: panel

    required property string shelf
    required property ListaScript lista
    required property var openProducts
    property bool titled: true
    property real topMargin
    property real bottomMargin
    readonly property var products: Products.onShelf(shelf)
    readonly property alias cart: cart
    // The id of the product in the player's hand.
    property string held

    function slotOf(product: string): Item {
        return slots.count > 0 ? slots.itemAt(products.indexOf(product)) : null;
    }

    anchors.fill: parent

    Picture {
        anchors.fill: parent
        source: panel.visible ? "market/art/aisle" : ""
        fillMode: Picture.Crop
    }
    Item {
        id: stage
        y: panel.topMargin + (panel.height - panel.topMargin - panel.bottomMargin - height) / 2
        width: 1080
        height: 1370

        Picture {
            width: 1080
            height: 1010
            source: panel.shelf ? "market/art/place-" + panel.shelf.toLowerCase() : ""
        }
        Plate {
            objectName: "shelfTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            height: 92
            visible: panel.titled
            text: panel.held ? Products.name(panel.held) : panel.shelf ? Tr.text("Jogos/Mercado/Lugares/" + panel.shelf) : ""
            color: panel.held ? Theme.rewardSoft : Theme.paper
            pixelSize: Theme.headingSize
        }
        ShoppingCart {
            id: cart
            x: 500
            y: 1016
            items: panel.lista.listaCompra
        }
        Plate {
            readonly property bool wanted: panel.lista.feedback === ListaScript.Acerto
            readonly property bool unwanted: panel.lista.feedback === ListaScript.Erro

            objectName: "dropFeedback"
            x: Theme.gap + (maximumWidth - width) / 2
            anchors.verticalCenter: cart.verticalCenter
            visible: wanted || unwanted || panel.openProducts.length > 0
            maximumWidth: 450
            phrase: wanted ? "Jogos/Mercado/Acerto" : unwanted ? "Jogos/Mercado/Erro" : "Jogos/Mercado/Arraste"
            picture: wanted ? "ui/art/badge-check" : unwanted ? "ui/art/badge-cross" : ""
            color: wanted ? Theme.successSoft : unwanted ? Theme.dangerSoft : Theme.paper
        }
        Repeater {
            id: slots
            model: panel.products

            ProductSlot {
                required property string modelData
                required property int index

                x: 30 + 340 * (index % 3)
                y: 104 + 300 * Math.floor(index / 3)
                product: modelData
                enabled: panel.openProducts.includes(product)
                cartArea: Qt.rect(cart.x - 60, cart.y + 20, cart.width + 120, panel.height)
                onHeldChanged: panel.held = held ? product : ""
            }
        }
    }
}
