import QtQuick
import Solvira.Platform
import Solvira.Ui

// The player's own picture in a white frame; nothing at all while the camera gives none.
Item {
    readonly property alias status: feed.status

    Surface {
        anchors.fill: parent
        visible: feed.status === CameraFeed.Live
    }
    CameraFeed {
        id: feed
        anchors.fill: parent
        anchors.margins: 10
        radius: Theme.radius - anchors.margins
    }
}
