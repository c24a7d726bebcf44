pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Strip
import Solvira.Training
import Solvira.Ui

// Sells one of the two locked areas, at the hub's price.
Item {
    id: sale

    required property string name
    required property string titlePhrase
    required property string phrase
    property alias area: lock.area
    readonly property alias unlocked: lock.unlocked
    readonly property alias handler: handler

    // The place was bought just now.
    signal sold

    anchors.fill: parent
    z: Theme.popupZ

    AreaLock { id: lock }
    ChangeLevel { id: anyPlace }
    MoedasHandler { id: handler; custos: [anyPlace.price]; onPurchased: { lock.unlock(); sale.sold(); } }
    CoinPanelSlot { name: sale.name; handler: sale.handler; titlePhrase: sale.titlePhrase; phrase: sale.phrase }
}
