import QtQuick
import Solvira.Ui

// A key with a darker lower lip, which sinks while it is pressed.
Item {
    id: key

    property color color: Theme.card
    property color edgeColor: Qt.darker(color, 1.5)
    property int edgeWidth: 0
    property real radius: Theme.radius
    property bool down: false
    // How far the face has sunk; the button's content follows it.
    property real sink: down ? Theme.lip - 3 : 0

    Behavior on sink {
        NumberAnimation { duration: Theme.quick / 2 }
    }

    Surface {
        anchors.fill: parent
        anchors.topMargin: Theme.lip
        radius: key.radius
        color: key.edgeColor
        elevation: key.enabled ? 8 - key.sink / 2 : 0
    }
    ShadedFace {
        y: key.sink
        width: key.width
        height: key.height - Theme.lip
        radius: key.radius
        color: key.down ? Qt.darker(key.color, 1.06) : key.color
        border.color: key.edgeColor
        border.width: key.edgeWidth
    }
}
