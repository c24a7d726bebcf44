import QtQuick
import Solvira.Hub
import Solvira.Training
import Solvira.Ui

// Sells a locked place.
PageSlot {
    id: unlock

    // Its buttons are named after it, as a CoinPanel's are.
    required property string name
    required property MoedasHandler sale
    required property PlaceTile tile
    required property string phrase

    z: Theme.popupZ
    open: sale.shown
    file: "HubUnlockPage.qml"
    properties: ({
            objectName: unlock.name,
            handler: unlock.sale,
            picture: unlock.tile.picture,
            titlePhrase: unlock.tile.phrase,
            phrase: unlock.phrase
        })
}
