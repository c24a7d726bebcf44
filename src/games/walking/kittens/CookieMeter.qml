import QtQuick
import Solvira.Engine
import Solvira.Ui

// The cookie in the hand: it fills from below, and wobbles when it can be thrown.
Surface {
    id: meter

    property real fill: 1

    function wobble() {
        wobbling.restart();
    }

    width: 160
    height: 160
    radius: 80
    color: Theme.paper
    elevation: 8

    Picture {
        id: ghost
        anchors.centerIn: parent
        width: 128
        height: 128
        opacity: 0.2
        source: "kittens/art/cookie"
    }
    Item {
        anchors.left: ghost.left
        anchors.bottom: ghost.bottom
        width: ghost.width
        height: ghost.height * meter.fill
        clip: true

        Picture {
            id: cookie
            anchors.bottom: parent.bottom
            width: ghost.width
            height: ghost.height
            source: ghost.source
        }
    }
    SequentialAnimation {
        id: wobbling

        NumberAnimation { target: cookie; property: "rotation"; to: -18; duration: Theme.quick }
        NumberAnimation { target: cookie; property: "rotation"; to: 18; duration: Theme.gentle }
        NumberAnimation { target: cookie; property: "rotation"; to: 0; duration: Theme.quick }
    }
}
