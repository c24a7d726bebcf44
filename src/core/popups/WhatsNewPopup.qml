pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Ui

// The release notes, page by page. It waits while `held`, so that it never lands on another popup.
Lazy {
    id: notes

    required property ChangelogData changelog
    property bool held: false
    readonly property bool shown: changelog.popupChangeLog && !held

    anchors.fill: parent
    z: Theme.popupZ
    active: shown
    // From its own file when it shows: the hub's load sets up none of its types.
    source: Qt.resolvedUrl("WhatsNewBox.qml")
    properties: ({ changelog: notes.changelog })
}
