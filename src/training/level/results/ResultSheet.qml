import QtQuick
import Solvira.Ui

// A panel that rises from the bottom and leaves the top of the play field in view. Its `crown` straddles its upper edge.
Item {
    id: sheet

    default property alias content: column.content
    property alias crown: crownHolder.data

    InputBlocker {}
    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        NumberAnimation on opacity { from: 0; to: 0.4; duration: Theme.gentle }
    }
    Surface {
        x: 24
        y: sheet.height - height - 24
        width: sheet.width - 48
        height: column.y + column.height
        radius: Theme.radiusLarge
        color: Theme.paper
        elevation: 20
        transform: Translate {
            NumberAnimation on y { from: 120; to: 0; duration: Theme.gentle; easing.type: Easing.OutCubic }
        }

        Item {
            id: crownHolder
            x: (parent.width - width) / 2
            y: -height / 2
            width: childrenRect.width
            height: childrenRect.height
        }
        Card {
            id: column
            y: crownHolder.height / 2 - Theme.gap
            width: parent.width
            color: "transparent"
            elevation: 0
            spacing: 20
        }
    }
}
