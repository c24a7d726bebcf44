import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// A received sticker with its greeting. One that this version does not have is shown as a wrapped gift.
ColumnLayout {
    id: sticker

    property string name

    Emblem {
        objectName: "sticker"
        Layout.alignment: Qt.AlignHCenter
        picture: sticker.name ? "FriendMessages/" + sticker.name : "ui/art/gift"
        size: 520
    }
    TitleText { phrase: sticker.name ? "Cafeteria/Figurinhas/" + sticker.name : "Cafeteria/Surpresa" }
}
