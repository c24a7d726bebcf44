import QtQuick
import Solvira.Market
import Solvira.Ui

// Shows what a tutorial or a hint points at in the store; from a product it shows the way to the cart.
PointingHand {
    required property Store store
    readonly property bool atProduct: store.shelfPanel !== null && store.shelfPanel.products.includes(store.pointedAt)
    readonly property Item pointed: atProduct ? store.shelfPanel.slotOf(store.pointedAt) : store.pointables[store.pointedAt] ?? null

    objectName: "storeHand"
    target: store.interrupted || store.lista.checkedOut ? null : pointed
    // Named with its enum: Qt 6.4 compiles the short form (PointingHand.Drag) here to C++ that does not build.
    gesture: atProduct ? PointingHand.Gesture.Drag : PointingHand.Gesture.Tap
    dragTarget: atProduct ? store.shelfPanel.cart : null
}
