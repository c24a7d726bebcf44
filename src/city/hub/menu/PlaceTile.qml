pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Hub
import Solvira.Strip
import Solvira.Ui

// A tile that leads to a place. While the place is locked it wears a lock and its price.
HubTile {
    id: tile

    required property HubManager hub
    readonly property alias place: place

    Accessible.description: Tr.text(place.iniciarText)
    onClicked: {
        place.clickAnimado();
        hub.eventoHubSelect(objectName);
    }

    ChangeLevel { id: place }
    Emblem {
        x: tile.width - width + 4
        y: -12
        visible: place.bloqueadoObj
        picture: "ui/art/lock"
        size: 96
    }
    Lazy {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
        active: place.bloqueadoObj
        sourceComponent: Plate {
            objectName: tile.objectName + (place.semSaldoButton ? "SemSaldo" : "Preco")
            implicitHeight: 76
            picture: "ui/art/coin"
            text: place.price
            pixelSize: Theme.captionSize
            color: place.semSaldoButton ? Theme.paper : Theme.reward
        }
    }
}
