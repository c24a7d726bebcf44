pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// Says that a place needs the internet. Give its `script` to the place's ChangeLevel as `offline`.
Item {
    id: notice

    readonly property alias script: script
    property bool shown: false

    anchors.fill: parent
    z: Theme.popupZ

    TratativasOffline { id: script; flowchart: messages }
    Flowchart {
        id: messages
        variables: ({ errorVar: "" })
        onMessageReceived: notice.shown = true
    }
    // From its own file when it shows: the scene's load sets up none of its types.
    Lazy {
        anchors.fill: parent
        active: notice.shown
        source: Qt.resolvedUrl("OfflineNoticeBox.qml")
        properties: ({ notice: notice, messages: messages })
    }
}
