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
    // From its own file when it shows: the hub's load sets up none of its types.
    Lazy {
        anchors.fill: parent
        active: gift.shown
        source: Qt.resolvedUrl("DailyGiftBox.qml")
        properties: ({ timer: timer, box: box })
    }
}
