import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// A decoration on a patch of lawn, for the menus.
Rectangle {
    id: view

    property alias picture: art.source
    property int size: 440

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: size
    implicitHeight: size
    radius: Theme.radius
    color: "#C5E0A0"

    Picture {
        id: art
        anchors.fill: parent
        anchors.margins: 8
    }
}
