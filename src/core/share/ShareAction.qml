import QtQuick
import Solvira.Core
import Solvira.Ui

// The button that shares a picture of the screen. It leaves itself out of the picture; bind others to `capturing`.
SecondaryButton {
    readonly property bool capturing: script.capturing

    objectName: "shareButton"
    phrase: "Acoes/Compartilhar"
    glyph: "share"
    compact: true
    opacity: capturing ? 0 : 1
    onClicked: script.TriggerPictureAndShare()

    ShareButton { id: script }
}
