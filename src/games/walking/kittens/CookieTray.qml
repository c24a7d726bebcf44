pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Ui

// The cookies that are left, as a number and as a row.
Surface {
    id: tray

    property int count

    objectName: "cookieTray"
    implicitHeight: 168
    color: Theme.paper
    elevation: 8

    InputBlocker {}
    CaptionText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        text: Tr.text("Jogos/Gatinhos/Biscoitos").arg(tray.count)
        color: Theme.ink
        font.bold: true
    }
    Row {
        id: row

        readonly property int cookieSize: 84

        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        // Many cookies overlap.
        spacing: Math.min(12, (tray.width - 2 * Theme.margin) / Math.max(1, tray.count) - cookieSize)

        Repeater {
            model: tray.count

            Picture {
                width: row.cookieSize
                height: row.cookieSize
                source: "kittens/art/cookie"
            }
        }
    }
}
