import QtQuick
import Solvira.Core

AppScene {
    Rectangle {
        anchors.fill: parent
        color: share.capturing ? "blue" : "red"
    }
    ShareAction {
        id: share
        anchors.centerIn: parent
        width: 600
    }
}
