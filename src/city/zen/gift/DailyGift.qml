import QtQuick
import Solvira.Ui
import Solvira.Zen

// The daily gift: its timer, and its box over the whole scene. DailyGiftCard is its face on a screen.
Item {
    id: gift

    readonly property alias timer: timer
    readonly property bool shown: timer.resourceScreen
    readonly property bool ready: timer.resourceReceiveActive
    readonly property bool replacesChallenges: ready || timer.waiting

    signal closed

    function open() {
        box.offer();
    }

    anchors.fill: parent
    z: Theme.popupZ

    ResourcesSettings { id: timer }
    ResourceScreenController { id: box; resourcesSettings: timer; onClosed: gift.closed() }
    GiftScreen {
        shown: gift.shown
        titlePhrase: "AreaZen/Presente/Titulo"
        opened: box.showResource
        canClose: box.canCloseScreen
        drops: timer.resourceIcons
        onPressed: box.ClickInteraction()
    }
}
