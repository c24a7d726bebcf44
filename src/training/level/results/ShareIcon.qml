import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// The share button of an end screen's row of small buttons.
IconButton {
    readonly property bool capturing: script.capturing

    objectName: "shareButton"
    Layout.fillWidth: true
    glyph: "share"
    phrase: "Acoes/Compartilhar"
    onClicked: script.TriggerPictureAndShare()

    ShareButton { id: script }
}
