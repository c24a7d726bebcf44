pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Faces
import Solvira.Training
import Solvira.Ui

GameScene {
    id: scene

    readonly property bool unmasking: game.gameState === RostosGameManager.UNMASKING
    readonly property bool answering: game.gameState === RostosGameManager.ANSWERING

    manager: RostosGameManager {
        id: game
        flowchart: tutorial
        revealMoedas: reveal
        tryAgainMoedas: retry
    }
    background: "faces/art/facade"
    music: "faces/sound/music"
    helpPhrases: ["Jogos/Rostos/Ajuda1", "Jogos/Rostos/Ajuda2", "Jogos/Rostos/Ajuda3"]
    resultDelay: 1.5
    resultNote: game.solution
    dialogue.skippable: true
    dialogue.onSkipped: tutorial.skip()
    overlays: [
        PointingHand {
            target: (game.explainsMask && scene.unmasking) || (game.explainsBasics && confirmButton.enabled) ? handSpot : null
        },
        // On the main button, clear of its label.
        Item {
            id: handSpot
            x: scene.width - 200
            y: scene.height - Theme.margin - Theme.buttonHeight / 2
        },
        // The popups are made when they are first asked for.
        CoinPanelSlot {
            z: Theme.popupZ
            name: "revealPopup"
            handler: reveal
            titlePhrase: "Jogos/Rostos/RevelarTitulo"
            phrase: "Jogos/Rostos/RevelarTexto"
        },
        CoinPanelSlot {
            z: Theme.popupZ
            name: "tryAgainPopup"
            handler: retry
            titlePhrase: "Jogos/Rostos/TentarTitulo"
            phrase: "Jogos/Rostos/TentarTexto"
        }
    ]
    actions: [
        CoinButton {
            objectName: "revealButton"
            Layout.fillHeight: true
            visible: scene.answering && mask.offersReveal
            handler: reveal
            glyph: "visibility"
            phrase: "Jogos/Rostos/Revelar"
        },
        PrimaryButton {
            objectName: "commitButton"
            visible: !answers.visible
            opacity: scene.unmasking ? 1 : 0
            enabled: scene.unmasking
            phrase: "Jogos/Rostos/JaSei"
            glyph: "pan_tool"
            onClicked: mask.commit()
        },
        PrimaryButton {
            id: confirmButton
            objectName: "confirmButton"
            visible: answers.visible
            enabled: answers.system.currentButton >= 0
            phrase: "Acoes/Confirmar"
            glyph: "check"
            silent: true
            onClicked: answers.system.Answer()
        }
    ]

    PersonRandomizer { id: person; manager: game }
    FaceMaskController { id: mask; manager: game }
    MoedasHandler { id: reveal; custos: [1]; holdsTime: true; onPurchased: mask.InstantRevealByTime() }
    MoedasHandler { id: retry; custos: [3]; onPurchased: game.TryAgain(); onDeclined: game.Lose() }
    RostosTutorial { id: tutorial; game: game; onFinished: person.GenerateEmotion() }

    FaceWindow {
        id: window
        objectName: "faceWindow"

        // As large as the room that the answers leave.
        readonly property real room: parent.height - answers.height - Theme.gapSmall

        x: (parent.width - width) / 2
        y: (room - height) / 2
        width: Math.min(parent.width, room * 1.2)
        person: person
        mask: mask
        masked: mask.gridSize > 0 && !game.ended
        present: mask.gridSize > 0 || game.gameState !== RostosGameManager.IDLE
    }
    AnswerBoard {
        id: answers
        x: Theme.margin
        y: parent.height - height
        width: parent.width - 2 * Theme.margin
        visible: scene.answering
        game: game
    }
    Card {
        anchors.centerIn: answers
        width: answers.width
        visible: scene.unmasking || game.ended || (game.gameState === RostosGameManager.IDLE && !tutorial.speaking)
        color: Theme.paper

        Emblem {
            Layout.alignment: Qt.AlignHCenter
            picture: !game.ended ? "" : game.venceu ? "ui/art/badge-check" : "ui/art/badge-cross"
            size: 160
        }
        HeadingText {
            text: game.ended ? game.solution : Tr.text(scene.unmasking ? "Jogos/Rostos/Observe" : "Jogos/Rostos/Prepare")
            centered: true
        }
    }
}
