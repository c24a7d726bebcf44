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
    Lazy {
        anchors.fill: parent
        active: notice.shown
        sourceComponent: MessagePopup {
            objectName: "offlineNotice"
            shown: true
            picture: "ui/art/offline"
            text: messages.variables.errorVar
            onDismissed: notice.shown = false
        }
    }
}
