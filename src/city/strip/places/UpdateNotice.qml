pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Strip
import Solvira.Ui

// Offers the app's newer version. It waits while `held`, so that it never lands on another popup.
Item {
    id: notice

    property alias tutorial: script.tutorial
    property bool held: false
    readonly property bool shown: script.componentesObj && !held

    anchors.fill: parent
    z: Theme.popupZ

    PopupCovidHandler { id: script }
    // From its own file when it shows: the hub's load sets up none of its types.
    Lazy {
        anchors.fill: parent
        active: notice.shown
        source: Qt.resolvedUrl("UpdateNoticeBox.qml")
        properties: ({ script: script })
    }
}
