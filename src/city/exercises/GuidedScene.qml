pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Exercises
import Solvira.Photo
import Solvira.Ui

// The frame of the exercises and the meditation. Its `stage` is the space above the instruction.
AppScene {
    id: root

    required property GuidedActivity activity
    property alias titlePhrase: page.titlePhrase
    property string instructionPhrase
    property alias stage: stageArea.data
    property alias actions: page.actions
    property list<string> helpPhrases
    property string picture
    readonly property alias help: help

    // The tour: its preference, its two lines and the control that the second one points at.
    property alias tourKey: tour.doneKey
    property string tourPhrase
    property string tourStartPhrase
    property Item tourTarget
    readonly property alias tour: tour

    // The result's second button.
    signal again

    music: "exercises/sound/calm"

    PauseScript { id: pause; _stopWorking: !root.activity.underWay }
    HelpScript { id: help }
    PauseControlScript {}
    ButtonsFunctions { id: functions }
    TutorialHandlerExercicios { id: tour; flowchart: tutorial }

    Page {
        id: page
        background: "exercises/art/veranda"
        canGoBack: !root.activity.underWay
        onBack: root.go("Seleciona_Exercicios")
        trailing: [
            HelpButton { script: help },
            PauseButton { visible: root.activity.underWay; script: pause }
        ]

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gapSmall

            Item {
                id: stageArea
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Card {
                Layout.minimumHeight: root.activity.underWay ? 400 : 0
                visible: root.instructionPhrase !== ""

                ProgressBar {
                    objectName: "timeBar"
                    visible: root.activity.timeBarShown
                    value: 1 + root.activity.timeBarValue
                    animated: false
                }
                BodyText {
                    objectName: "instruction"
                    Layout.fillHeight: true
                    phrase: root.instructionPhrase
                    centered: true
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Flowchart {
        id: tutorial

        Block {
            message: "StartTutorial"

            Call { onRun: tour.toggleAllInteraction(false) }
            Say { phrase: root.tourPhrase }
            Say { phrase: "Exercicios/Tutorial/Conforto" }
            Call { onRun: tour.toggleAllInteraction(true) }
            Say { phrase: root.tourStartPhrase; target: root.tourTarget; hold: true }
        }
        Block {
            message: "ClicouIniciar"

            Hush {}
            Call { onRun: tour.setTutorial(true) }
        }
    }
    DialogueBox {
        flowchart: tutorial
        passage: page.backButton
        atTop: true
        edgeMargin: 220
        skippable: waiting
        onSkipped: tour.clickSkipTutorial()
    }
    PointingHand { target: tutorial.target }

    // How to do it is made when first asked for.
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ + 1
        active: help._helpon
        sourceComponent: HelpOverlay { script: help; phrases: root.helpPhrases; picture: root.picture }
    }
    // The pause menu is made when the activity is paused.
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ + 2
        active: pause._pause
        sourceComponent: PauseMenu {
            script: pause
            titlePhrase: "Pausa/EmPausa"
            quitPhrase: "Exercicios/Sair"
            onRestart: functions.reiniciarFase()
            onQuit: root.go("Seleciona_Exercicios")
        }
    }
    // The result is made when the activity ends.
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: root.activity.gameOver
        sourceComponent: ModalPopup {
            objectName: "resultPanel"
            shown: root.activity.gameOver
            titlePhrase: "Exercicios/Resultado/Titulo"
            picture: root.picture
            onDismissed: root.go("Seleciona_Exercicios")
            buttons: [
                PrimaryButton {
                    objectName: "moreExercisesButton"
                    phrase: "Exercicios/Resultado/Outros"
                    onClicked: root.go("Seleciona_Exercicios")
                },
                SecondaryButton {
                    objectName: "againButton"
                    phrase: "Exercicios/Resultado/Repetir"
                    glyph: "replay"
                    compact: true
                    onClicked: root.again()
                },
                SecondaryButton {
                    objectName: "photoButton"
                    phrase: "Foto/Tirar"
                    glyph: "photo_camera"
                    compact: true
                    onClicked: photo.ask()
                }
            ]

            BodyText { phrase: "Exercicios/Resultado/Texto"; centered: true }
            Plate {
                objectName: "resultCoins"
                Layout.alignment: Qt.AlignHCenter
                text: Tr.text("Exercicios/Resultado/Moedas").arg(root.activity.moedasGameOverTxt)
                picture: "ui/art/coin"
                color: Theme.rewardSoft
                pixelSize: Theme.titleSize
            }
        }
    }
    PhotoGate { id: photo }
}
