pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Cards
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

GameScene {
    id: scene

    readonly property bool asking: game.stage === ContadorManager.Question
    readonly property bool guiding: game.entrouTutorial && !tutorial.speaking && !game.ended
    property Item rightButton

    manager: ContadorManager { id: game; flowchart: tutorial; tryAgainMoedas: retry }
    background: "cards/art/table"
    music: "cards/sound/music"
    helpPhrases: ["Jogos/Contador/Ajuda1", "Jogos/Contador/Ajuda2", "Jogos/Contador/Ajuda3"]
    resultDelay: 1.5
    resultNote: game.numeroCartasCertas === 1 ? Tr.text("Jogos/Contador/PassouUma") : Tr.text("Jogos/Contador/Passaram").arg(game.numeroCartasCertas)
    dialogue.skippable: true
    dialogue.onSkipped: game.PulaTutorial()
    overlays: [
        PointingHand { target: scene.guiding ? (start.visible ? start : confirm.enabled ? confirm : scene.rightButton) as Item : null },
        // The popups are made when they are first asked for.
        CoinPanelSlot {
            z: Theme.popupZ
            name: "tryAgainPopup"
            handler: retry
            titlePhrase: "Jogos/Contador/TentarTitulo"
            phrase: "Jogos/Contador/TentarTexto"
        }
    ]
    actions: [
        PrimaryButton {
            id: start
            objectName: "startButton"
            // Only once the target has been in view long enough; a tap meant for the screen before cannot start it.
            visible: game.stage === ContadorManager.Target && game.targetLearnt
            phrase: "Acoes/Iniciar"
            glyph: "play_arrow"
            onClicked: game.ContadorStart()
        },
        PrimaryButton {
            id: confirm
            objectName: "confirmButton"
            visible: scene.asking
            enabled: answers.valorUsuario !== 0
            phrase: "Acoes/Confirmar"
            glyph: "check"
            silent: true
            onClicked: answers.ContadorConfirmAnswer()
        }
    ]
    backdrop: WorldView {
        id: table
        anchors.fill: parent

        Repeater {
            model: game.cartas

            WorldItem {
                id: dealt

                required property ContadorCarta modelData

                // Five lanes on the felt, which keeps its size and stays in the middle on taller screens.
                worldPosition: Qt.point(modelData.worldX, (2 - modelData.pos) * 2.95 - 0.6)
                rotation: -modelData.cardTiltVariation
                visible: modelData.moving

                PlayingCard { anchors.centerIn: parent; width: 260; naipes: dealt.modelData.naipes; allBlack: game.allBlack }
            }
        }
    }

    MoedasHandler { id: retry; custos: [3]; holdsTime: true; onPurchased: game.TryAgain(); onDeclined: game.Lose() }
    ContadorTutorial { id: tutorial }

    ColumnLayout {
        x: Theme.margin
        y: Math.max(Theme.gap, (scene.height - 1920) / 2 + (scene.asking ? Theme.gap : 100))
        width: parent.width - 2 * Theme.margin
        visible: game.stage !== ContadorManager.Stream
        spacing: Theme.gap

        Card {
            color: Theme.paper

            HeadingText { phrase: scene.asking ? "Jogos/Contador/Pergunta" : "Jogos/Contador/Proposta"; centered: true }
        }
        PlayingCard {
            objectName: "targetCard"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: scene.asking ? 460 : 520
            Layout.preferredHeight: Layout.preferredWidth * 1.3
            naipes: game.listadeNaipesCerto
            allBlack: game.allBlack
        }
        GridLayout {
            visible: scene.asking
            // One row, so that the guide's words below never cover an answer.
            columns: answers.valores.length
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            ContadorAnswerConfig { id: answers; gameManager: game }
            Repeater {
                model: answers.valores

                ChoiceButton {
                    id: answer

                    required property int modelData
                    readonly property bool correct: modelData === game.numeroCartasCertas
                    readonly property bool spent: modelData === game.spentAnswer

                    objectName: "answer_" + modelData
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 220
                    Accessible.name: modelData
                    enabled: !spent && (correct || !game.entrouTutorial)
                    selected: answers.valorUsuario === modelData
                    verdict: game.ended && correct ? ChoiceButton.Right : spent || (game.ended && selected) ? ChoiceButton.Wrong : ChoiceButton.None
                    onClicked: answers.ContadorSetAnswer(modelData)

                    TitleText { text: answer.modelData; font.pixelSize: Theme.displaySize }
                    Binding { target: scene; property: "rightButton"; value: answer; when: answer.correct }
                }
            }
        }
    }
}
