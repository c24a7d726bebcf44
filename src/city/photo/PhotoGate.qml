import QtQuick
import Solvira.Core
import Solvira.Photo
import Solvira.Ui

// The way to the photo scene. It may be declared anywhere: its explanation covers the whole scene.
Item {
    id: root

    function ask() {
        offer.ask();
    }

    PhotoOffer { id: offer; gate: gate.script }
    CameraGate {
        id: gate
        parent: offer.scene ?? root
        z: Theme.toastZ
    }
}
