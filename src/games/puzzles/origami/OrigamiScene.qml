pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Origami
import Solvira.Training
import Solvira.Ui

GameScene {
    id: scene

    readonly property bool offersPowerUps: !game.training && !hud.cutting

    manager: GameManagerOrigami {
        id: game
        flowchart: lessons
        board: origamiBoard
        chain: origamiChain
        origamiUi: hud
        origamiTutorial: tutorial
    }
    background: "origami/art/table"
    music: "origami/sound/music"
    // In the order of OrigamiSounds.
    effects: [
        "core/sound/popup", "core/sound/back", "origami/sound/pin", "origami/sound/unpin", "core/sound/wrong",
        "core/sound/whoosh", "origami/sound/cut", "origami/sound/time", "origami/sound/collect"
    ]
    helpPhrases: ["Jogos/Origami/Ajuda1", "Jogos/Origami/Ajuda2", "Jogos/Origami/Ajuda3"]
    resultDelay: 1
    resultNote: game.completeFase ? "" : Tr.text("Jogos/Origami/TempoEsgotado").arg(game.totalOrigamis).arg(hud.origamisColetar)
    dialogue.skippable: hud.pausetut
    dialogue.onSkipped: tutorial.PulatTutorial()
    status: [
        GameClock {
            text: hud.tempoTxt
            countsDown: true
            remaining: hud.barraTempo
        },
        Plate {
            objectName: "collectedCount"
            Layout.preferredHeight: 112
            picture: "origami/art/figures/crane-red"
            text: game.totalOrigamis + "/" + hud.origamisColetar
        }
    ]
    actions: [
        SecondaryButton {
            objectName: "addTempoBtn"
            Layout.preferredWidth: 1
            visible: scene.offersPowerUps
            enabled: hud.limiteAddTempo > 0 && !hud.pausetut
            text: Tr.text("Jogos/Origami/MaisTempo").arg(hud.addTempo)
            glyph: "alarm_add"
            compact: true
            silent: true
            onClicked: hud.AddTempo()

            CountBadge { count: hud.limiteAddTempo }
        },
        SecondaryButton {
            objectName: "cortarBtn"
            Layout.preferredWidth: 1
            visible: scene.offersPowerUps
            enabled: hud.limiteCortar > 0 && !origamiBoard.pauseConectGm && !hud.pausetut
            phrase: "Jogos/Origami/Cortar"
            glyph: "content_cut"
            compact: true
            onClicked: {
                hud.RemoverLinhas();
                tutorial.RemoverLinha();
            }

            CountBadge { count: hud.limiteCortar }
        },
        // The two buttons of a cut are made when the player first cuts, and kept.
        Lazy {
            id: cancelCut
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: hud.cutting
            active: false
            sourceComponent: SecondaryButton {
                objectName: "cancelCutBtn"
                phrase: "Acoes/Cancelar"
                compact: true
                onClicked: hud.cancelCut()
            }
        },
        Lazy {
            id: confirmCut
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: hud.cutting
            active: false
            sourceComponent: PrimaryButton {
                objectName: "removeBtn"
                enabled: hud.chosenRow >= 0
                phrase: "Acoes/Confirmar"
                compact: true
                silent: true
                onClicked: hud.RemoverOrigamis()
            }
        }
    ]

    Binding { target: cancelCut; property: "active"; value: true; when: hud.cutting; restoreMode: Binding.RestoreNone }
    Binding { target: confirmCut; property: "active"; value: true; when: hud.cutting; restoreMode: Binding.RestoreNone }
    OrigamiBoard { id: origamiBoard }
    OrigamiChain { id: origamiChain; board: origamiBoard; rope: tray.rope }
    OrigamiUi { id: hud; board: origamiBoard }
    TutorialOrigami { id: tutorial; flowchartTutorial: lessons; board: origamiBoard; origamiUi: hud }
    OrigamiLessons { id: lessons; tutorial: tutorial; origamiUi: hud }

    OrigamiTray {
        id: tray

        // The field grows when the buttons hide at the end; the tray stays where it is.
        readonly property real fieldHeight: scene.height - scene.playField.y - (game.training ? Theme.margin : 220)
        readonly property real reminderRoom: reminder.wanted ? reminder.height + Theme.gap : 0
        // Above the middle, clear of the guide's panel at the foot of the screen; a tall screen has room to centre it.
        readonly property real lift: scene.height > 2000 ? 0.5 : 0.35

        x: (parent.width - width) / 2
        y: (fieldHeight - reminderRoom - height) * lift
        room: Qt.size(parent.width - 2 * Theme.margin - Theme.gap, fieldHeight - reminderRoom)
        board: origamiBoard
        chain: origamiChain
        origamiUi: hud
        tutorial: tutorial
    }
    // The low boards leave room for the rule, which helps those who meet the game in training, past its tutorial.
    Plate {
        id: reminder

        readonly property bool wanted: origamiBoard.altura <= 4

        anchors.horizontalCenter: parent.horizontalCenter
        y: tray.y + tray.height + Theme.gap
        visible: wanted && !lessons.speaking && !hud.cutting
        phrase: "Jogos/Origami/Lembrete"
        pixelSize: Theme.captionSize
    }
    Toast {
        y: tray.y + (tray.height - height) / 2
        shown: origamiBoard.reorganizando
        phrase: "Jogos/Origami/Reorganizando"
        glyph: "autorenew"
    }
}
