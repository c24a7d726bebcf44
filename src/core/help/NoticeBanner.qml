import QtQuick
import Solvira.Core
import Solvira.Ui

// Shows the warnings raised through AvisoScript, over a scene that stays usable.
Item {
    readonly property alias script: script

    anchors.fill: parent
    z: Theme.toastZ

    AvisoScript { id: script }
    Toast {
        objectName: "notice"
        y: Theme.margin
        shown: script._mostrarAviso
        text: script.texto
        glyph: "error"
    }
}
