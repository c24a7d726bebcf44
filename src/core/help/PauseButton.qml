import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The pause button of a game or activity. It answers the back key too.
IconButton {
    id: button

    required property PauseScript script

    objectName: "pauseButton"
    enabled: script.enabled && !script._stopWorking
    glyph: script._pause ? "play_arrow" : "pause"
    phrase: script._pause ? "Acoes/Continuar" : "Acoes/Pausar"
    onClicked: script.press()

    BackHandler { onBack: button.script.pressBack() }
}
