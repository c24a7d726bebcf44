import QtQuick
import Solvira.Core
import Solvira.Ui

// The help button of a game or activity.
IconButton {
    required property HelpScript script

    objectName: "helpButton"
    enabled: script.enabled
    glyph: "help_outline"
    phrase: "Acoes/Ajuda"
    onClicked: script.press()
}
