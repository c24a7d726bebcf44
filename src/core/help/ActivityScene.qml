import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// An AppScene with the pause and help buttons at the top, the pause menu and the help overlay.
AppScene {
    id: root

    readonly property alias pause: pause
    readonly property alias help: help
    readonly property alias topBar: bar
    // A row between the two buttons.
    property alias barContent: middle.data
    property alias helpPhrase: overlay.phrase
    property alias helpPhrases: overlay.phrases
    property alias helpPicture: overlay.picture
    property alias helpContent: overlay.content
    property alias canRestart: menu.canRestart
    property alias canQuit: menu.canQuit
    property alias pauseButtons: menu.extraButtons
    property alias quitPhrase: menu.quitPhrase
    // The pause menu's heading; games keep the default.
    property alias pauseTitlePhrase: menu.titlePhrase
    // Where the pause menu's way out leads.
    property string quitScene: "Home"

    // Emitted just before the scene changes.
    signal restarting
    signal quitting

    PauseScript { id: pause }
    HelpScript { id: help }
    ButtonsFunctions { id: functions }
    Item {
        id: bar
        z: Theme.spotlightZ - 1
        width: root.width
        height: pauseButton.y + pauseButton.height + Theme.gapSmall

        PauseButton {
            id: pauseButton
            x: leftSlide.x
            y: 24
            script: pause

            BotaoSuperiorJogos { id: leftSlide; lado: BotaoSuperiorJogos.Esquerda; referenceWidth: bar.width; startX: 0; mover: true }
        }
        RowLayout {
            id: middle
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: pauseButton.verticalCenter
            spacing: Theme.gapSmall
        }
        HelpButton {
            x: rightSlide.x - width
            y: pauseButton.y
            visible: !pause._pause && (root.helpPhrase !== "" || overlay.phrases.length > 0 || overlay.content.length > 0)
            script: help
        }
        BotaoSuperiorJogos { id: rightSlide; lado: BotaoSuperiorJogos.Direita; referenceWidth: bar.width; startX: bar.width; mover: true }
    }
    HelpOverlay {
        id: overlay
        script: help
    }
    PauseMenu {
        id: menu
        script: pause
        onRestart: {
            root.restarting();
            functions.reiniciarFase();
        }
        onQuit: {
            root.quitting();
            root.go(root.quitScene);
        }
    }
}
