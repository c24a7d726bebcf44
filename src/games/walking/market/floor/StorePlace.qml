pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Market
import Solvira.Ui

// A shelf or the checkout as it stands on the floor, with its name and its goods.
WorldItem {
    id: place

    required property string name
    required property var openPlaces
    required property point posToGo
    property bool labelled: true
    property real labelY: -44

    width: 420
    height: 393
    pivot: Qt.point(0.5, 1)
    sortingOrder: -worldPosition.y

    GondolaClick {
        id: spot
        objectName: place.name
        posToGo: place.posToGo
        contactArea: Qt.rect(place.posToGo.x - 0.2, place.posToGo.y - 0.2, 0.4, 0.4)
        responds: place.openPlaces.includes(place.name)
    }
    TapArea {
        id: area
        objectName: "place_" + place.name
        anchors.fill: parent
        anchors.topMargin: Math.min(0, place.labelY)
        label: Tr.text("Jogos/Mercado/Lugares/" + place.name)
        onClicked: spot.press()

        Picture {
            anchors.bottom: parent.bottom
            width: place.width
            height: place.height
            source: "market/art/place-" + place.name.toLowerCase()

            ShelfGoods { shelf: place.name }
        }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(0, place.labelY)
            height: 76
            visible: place.labelled
            text: area.label
            pixelSize: 50
        }
    }
}
