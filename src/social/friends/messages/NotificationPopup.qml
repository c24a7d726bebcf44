pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Friends
import Solvira.Ui

// The hub's news from the cafeteria. It waits while `held`.
Lazy {
    property alias held: news.held
    readonly property bool shown: news.notificationObj && !held

    anchors.fill: parent
    active: shown
    // From its own file when it shows: the hub's load sets up none of its types.
    source: Qt.resolvedUrl("FriendNewsBox.qml")
    properties: ({ news: news })

    NotificarAmigos { id: news; objectName: "Notification" }
}
