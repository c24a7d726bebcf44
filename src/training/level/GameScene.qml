pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The frame of every game: top bar, clock, tutorial dialogue and end screens around a play field. See ../README.md.
ActivityScene {
    id: scene

    default property alias field: fieldArea.data
    required property ManagerBase manager
    property alias background: backgroundPicture.source
    property alias backdrop: backdropLayer.data
    property alias status: statusRow.data
    property alias actions: actionRow.data
    property alias overlays: scene.data
    property alias countsDown: clock.countsDown
    property bool endless: false
    property alias resultDelay: results.resultDelay
    property string resultNote
    readonly property alias dialogue: dialogueBox
    readonly property alias playField: fieldArea

    // The menu's own restart button would bypass the manager.
    canRestart: false
    canQuit: !manager.firstRun
    pause._stopWorking: manager.ended
    pauseButtons: ColumnLayout {
        spacing: 24

        SecondaryButton {
            objectName: "restartButton"
            visible: !scene.manager.training || scene.manager.naoOcultarReiniciar
            phrase: "Pausa/Recomecar"
            glyph: "replay"
            onClicked: scene.manager.Reiniciar()
        }
        SecondaryButton {
            objectName: "levelsButton"
            visible: !scene.manager.training
            phrase: "Jogos/EscolherFase"
            glyph: "apps"
            onClicked: scene.manager.SelecionarFase()
        }
    }
    barContent: [
        FaseAtual {
            dificuldade: scene.manager.faseAtual
            infinite: scene.endless
        },
        Wallet {}
    ]

    // Shown only where a GameClock shows it.
    TempoRelogio { id: clock; held: scene.curtainShown; shown: false }
    // What the player must see waits until neither the curtain nor the guide's words lie over the field.
    Binding {
        target: scene.manager
        property: "covered"
        value: scene.curtainShown || dialogueBox.visible
    }
    GameOverGeneral {
        id: results
        telaProgressoTreino: trainingScreens.telaProgressoTreino
        delayMostrarProgresso: Math.max(1, resultDelay)
    }
    Connections {
        function on_HelponChanged() {
            scene.help._helpon ? scene.manager.PauseGameManager() : scene.manager.UnPauseGameManager();
        }

        target: scene.help
    }

    Picture {
        id: backgroundPicture
        anchors.fill: parent
        fillMode: Picture.Crop
    }
    Item {
        id: backdropLayer
        anchors.fill: parent
    }
    Item {
        id: fieldArea
        anchors.fill: parent
        anchors.topMargin: statusRow.y + (statusRow.height > 0 ? statusRow.height + Theme.gapSmall : 0)
        anchors.bottomMargin: actionRow.height > 0 ? scene.height - actionRow.y + 24 : 0
    }
    RowLayout {
        id: statusRow
        anchors.horizontalCenter: parent.horizontalCenter
        y: scene.topBar.height
        spacing: 24
    }
    RowLayout {
        id: actionRow
        x: Theme.margin
        y: scene.height - height - Theme.margin
        width: scene.width - 2 * Theme.margin
        visible: !scene.manager.ended
        spacing: 24
    }

    InputBlocker {
        z: Theme.popupZ
        visible: scene.manager.ended || results.lingering
    }
    ResultScreens {
        z: Theme.popupZ
        manager: scene.manager
        results: results
        note: scene.resultNote
    }
    TrainingScreens {
        id: trainingScreens
        z: Theme.popupZ
        note: scene.resultNote
        won: scene.manager.roundWon
        roundScore: scene.manager.roundScore
        opacity: results.lingering ? 0 : 1
        enabled: !results.lingering
    }
    DialogueBox {
        id: dialogueBox
        flowchart: scene.manager.flowchart
    }
}
