pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Ui

// A person's photo, or the default portrait, framed by an apple: golden for the player, red for everyone else.
// The apple's middle is the item's; its stem and leaves reach beyond.
Item {
    id: portrait

    property bool isPlayer
    property bool hasPhoto
    property var photo
    property real resolution: 1

    implicitWidth: 280
    implicitHeight: width

    Picture {
        anchors.centerIn: parent
        width: portrait.width * 1.2
        height: portrait.width * 1.3
        source: portrait.isPlayer ? "tree/art/apple-player" : "tree/art/apple"
        resolution: portrait.resolution
    }
    Lazy {
        anchors.centerIn: parent
        width: portrait.width * 0.68
        height: width
        active: portrait.hasPhoto
        sourceComponent: Photo {
            id: frame

            Binding { target: frame; property: "image"; value: portrait.photo }
        }
    }
}
