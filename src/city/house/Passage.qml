import QtQuick
import Solvira.Engine
import Solvira.Ui

// A door or cabinet on the back wall, with its sign and the zone on the floor before it.
WorldItem {
    id: passage

    property alias zone: collider.tag
    property alias phrase: sign.phrase
    default property alias look: button.content
    readonly property point spot: Qt.point(worldPosition.x, worldPosition.y - 1.3)

    signal pressed

    width: 250
    height: 540
    pivot: Qt.point(0.5, 1)
    sortingLayer: "Furniture"
    data: [
        Collider { id: collider; trigger: true; size: Qt.size(1.6, 0.9); offset: Qt.point(0, -1.3) },
        TapArea {
            id: button
            objectName: "passage" + passage.zone
            anchors.fill: parent
            label: sign.text
            onClicked: passage.pressed()
        },
        Plate {
            id: sign
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height - 20
            pixelSize: Theme.captionSize
        }
    ]
}
