import QtQuick
import Solvira.Engine
import Solvira.Strip
import Solvira.Ui

// The box of an OfflineNotice, made only while it shows.
MessagePopup {
    required property OfflineNotice notice
    required property Flowchart messages

    objectName: "offlineNotice"
    shown: true
    picture: "ui/art/offline"
    text: messages.variables.errorVar
    onDismissed: notice.shown = false
}
