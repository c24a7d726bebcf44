pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Ui

// The invitation to rate the app. It waits while `held`, so that it never lands on another popup.
Item {
    id: root

    property bool held: false
    readonly property bool shown: script.asking && !held

    anchors.fill: parent
    z: Theme.popupZ

    AvaliarAppPopup { id: script }
    // From its own file when it shows: the hub's load sets up none of its types.
    Lazy {
        anchors.fill: parent
        active: root.shown
        source: Qt.resolvedUrl("RateBox.qml")
        properties: ({ script: script })
    }
}
