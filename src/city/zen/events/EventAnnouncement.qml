pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Ui
import Solvira.Zen

// Tells the player that an event has begun.
Lazy {
    id: announcement

    property alias held: script.held
    readonly property bool shown: script.festaJuninaPopup

    anchors.fill: parent
    z: Theme.popupZ
    active: shown
    // From its own file when it shows: the hub's load sets up none of its types.
    source: Qt.resolvedUrl("EventAnnouncementBox.qml")
    properties: ({ script: script, entrance: entrance })

    PopupEventoAreaZen { id: script }
    IrParaAreaZenButton { id: entrance }
}
