import QtQuick
import Solvira.Photo
import Solvira.Ui

// The photo button of a game's win screen.
IconButton {
    objectName: "photoButton"
    phrase: "Foto/Botao"
    glyph: "photo_camera"
    onClicked: gate.ask()

    PhotoGate { id: gate }
}
