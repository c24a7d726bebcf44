import QtQuick
import Solvira.Engine
import Solvira.Ui

// An empty circle, and the check mark that lands on it. The next mark to be earned can wear a thick ring.
Rectangle {
    id: mark

    property bool done
    property bool next
    property real size: 104

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.sand
    border.color: next ? Theme.primary : Theme.line
    border.width: next ? 12 : 4

    Picture {
        anchors.fill: parent
        anchors.margins: -4
        source: "ui/art/badge-check"
        scale: mark.done ? 1 : 0

        Behavior on scale {
            NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack; easing.overshoot: 3 }
        }
    }
}
