pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// An AppScene with the pause and help buttons at the top, the pause menu and the help overlay. The menu and the
// overlay are made when first shown, and kept: most visits open neither.
AppScene {
    id: root

    readonly property alias pause: pause
    readonly property alias help: help
    readonly property alias topBar: bar
    // A row between the two buttons.
    property alias barContent: middle.data
    property string helpPhrase
    property list<string> helpPhrases
    property string helpPicture
    property bool canRestart: true
    property bool canQuit: true
    // More buttons for the pause menu, above the way out; several go in a ColumnLayout with a spacing of 24.
    property Component pauseButtons
    property string quitPhrase: "Pausa/Sair"
    // The pause menu's heading; games keep the default.
    property string pauseTitlePhrase: "Pausa/Titulo"
    // Where the pause menu's way out leads.
    property string quitScene: "Home"

    // Untyped, as naming its type would set it up with the scene.
    readonly property var shownPauseMenu: menu.item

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
            visible: !pause._pause && (root.helpPhrase !== "" || root.helpPhrases.length > 0)
            script: help
        }
        BotaoSuperiorJogos { id: rightSlide; lado: BotaoSuperiorJogos.Direita; referenceWidth: bar.width; startX: bar.width; mover: true }
    }
    // The overlay's and the menu's files are read when they are first shown, so that a scene sets up none of their
    // types when it loads.
    Lazy {
        id: overlay
        anchors.fill: parent
        z: Theme.popupZ + 1
        active: false
        source: Qt.resolvedUrl("HelpOverlay.qml")
        properties: ({ script: help, phrase: root.helpPhrase, phrases: root.helpPhrases, picture: root.helpPicture })
    }
    // Made within the change that shows it: it opens in that frame and hears its first nudge.
    Binding { target: overlay; property: "active"; value: true; when: help._helpon; restoreMode: Binding.RestoreNone }
    Lazy {
        id: menu
        anchors.fill: parent
        z: Theme.popupZ + 2
        active: false
        source: Qt.resolvedUrl("PauseMenu.qml")
        properties: ({
            script: pause,
            canRestart: root.canRestart,
            canQuit: root.canQuit,
            extraButtons: root.pauseButtons,
            quitPhrase: root.quitPhrase,
            titlePhrase: root.pauseTitlePhrase
        })
    }
    Binding { target: menu; property: "active"; value: true; when: pause._pause; restoreMode: Binding.RestoreNone }
    // The menu is kept once made, and the ways out may open or close meanwhile.
    Binding { target: menu.item; property: "canRestart"; value: root.canRestart; when: menu.item !== null }
    Binding { target: menu.item; property: "canQuit"; value: root.canQuit; when: menu.item !== null }
    Connections {
        target: root.shownPauseMenu
        ignoreUnknownSignals: true

        function onRestart() {
            root.restarting();
            functions.reiniciarFase();
        }
        function onQuit() {
            root.quitting();
            root.go(root.quitScene);
        }
    }
}
