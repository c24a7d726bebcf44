import QtQuick
import Solvira.Friends
import Solvira.Ui

// The box of a NotificationPopup, made only while it shows.
ConfirmPopup {
    required property NotificarAmigos news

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
