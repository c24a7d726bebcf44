import QtQuick
import Solvira.Core
import Solvira.Ui

// The look of a GameLauncherHandler.
ChoiceButton {
    id: tile

    required property GameLauncherHandler launcher

    text: launcher.gameTitle
    picture: launcher.gameIcon
    onClicked: launcher.interact()

    Icon {
        visible: glyph !== ""
        glyph: tile.launcher.getIcon(tile.launcher.status)
    }
}
