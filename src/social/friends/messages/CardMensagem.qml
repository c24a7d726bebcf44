import QtQuick
import Solvira.Engine
import Solvira.Ui

// An unread sticker in a list.
ChoiceButton {
    required property int index
    required property string sender

    objectName: "message_" + index
    text: Tr.text("Cafeteria/FigurinhaDe").arg(sender)
    detail: Tr.text("Cafeteria/ToqueAbrir")
    picture: "friends/art/envelope"
    horizontal: true
}
