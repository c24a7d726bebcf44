pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Ui

// The tabs, in two columns either side of the figure. They are named "aba_<tab>".
Item {
    id: tabs

    property string current
    property bool withBeard
    readonly property alias hairTab: hair

    signal activated(string tab)

    component Tab: IconButton {
        required property string tab

        objectName: "aba_" + tab
        width: 216
        height: 172
        horizontalPadding: 8
        picture: "avatar/art/tab/" + tab
        phrase: "Avatar/Aba/" + tab
        filled: tabs.current === tab
        Accessible.role: Accessible.PageTab
        Accessible.checked: filled
        onClicked: tabs.activated(tab)
    }

    height: 4 * hair.height + 3 * left.spacing

    Column {
        id: left
        spacing: 20

        Tab { tab: "genero" }
        Tab { id: hair; tab: "cabelo" }
        Tab { tab: "oculos" }
        Tab { tab: "barba"; visible: tabs.withBeard }
    }
    Column {
        anchors.right: parent.right
        spacing: left.spacing

        Tab { tab: "chapeu" }
        Tab { tab: "camisa" }
        Tab { tab: "calca" }
    }
}
