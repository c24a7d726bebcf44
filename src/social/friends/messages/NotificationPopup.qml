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
    sourceComponent: ConfirmPopup {
        objectName: "friendNews"
        shown: true
        picture: "friends/art/envelope"
        titlePhrase: "Cafeteria/Novidades"
        text: news.textMsg
        acceptPhrase: "Cafeteria/Ir"
        rejectPhrase: "Acoes/AgoraNao"
        onAccepted: news.CarregaCafeteria()
        onDismissed: news.notificationObj = false
    }

    NotificarAmigos { id: news; objectName: "Notification" }
}
