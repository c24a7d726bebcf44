import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// Shown while a game is paused; the game's time stands still meanwhile.
ModalPopup {
    id: menu

    required property PauseScript script
    // More buttons, above the way out: one, or several in a ColumnLayout.
    property Component extraButtons
    property bool canRestart: true
    property bool canQuit: true
    property string quitPhrase: "Pausa/Sair"

    signal restart
    signal quit

    objectName: "pauseMenu"
    z: Theme.popupZ + 2
    shown: script._pause
    dismissible: false
    titlePhrase: "Pausa/Titulo"
    buttons: [
        PrimaryButton {
            objectName: "resumeButton"
            phrase: "Acoes/Continuar"
            glyph: "play_arrow"
            onClicked: menu.script.resume()
        },
        SecondaryButton {
            objectName: "restartButton"
            visible: menu.canRestart
            phrase: "Pausa/Recomecar"
            glyph: "replay"
            onClicked: menu.restart()
        },
        Lazy {
            id: extras
            Layout.fillWidth: true
            // A hidden button takes no room, as in a layout.
            Layout.preferredHeight: item !== null && item.visible ? implicitHeight : 0
            visible: menu.extraButtons !== null
            sourceComponent: menu.extraButtons
        },
        SecondaryButton {
            objectName: "quitButton"
            visible: menu.canQuit
            phrase: menu.quitPhrase
            glyph: "exit_to_app"
            onClicked: menu.quit()
        }
    ]

    MenuPauseGame { onRefused: menu.script.resume() }
    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 400
        source: menu.shown ? "core/art/pause" : ""
    }
}
