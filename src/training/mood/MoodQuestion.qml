pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Training
import Solvira.Ui

// The daily mood question and the message that follows it. Declare it as a child of the hub's root.
Item {
    id: question

    // The hub tutorial's flowchart.
    property alias flowchart: arousal.flowchart
    // The player is looking at something else, such as a page with a guide of its own: the question waits.
    property bool held: false
    readonly property bool showing: arousal.arousalScale || arousal.popupMessage

    // The question is over or was not due.
    signal finished

    anchors.fill: parent
    z: Theme.popupZ

    Arousal { id: arousal; onTutorial: question.finished() }
    Lazy {
        anchors.fill: parent
        active: arousal.arousalScale && !question.held
        sourceComponent: ModalPopup {
            shown: true
            titlePhrase: "Arousal/Pergunta"
            spacing: Theme.gapSmall
            onDismissed: arousal.SkipAnswer()
            buttons: [
                PrimaryButton {
                    objectName: "moodConfirm"
                    phrase: "Acoes/Confirmar"
                    enabled: arousal.chosen > 0
                    onClicked: arousal.ArousalChooseToggle()
                },
                SecondaryButton {
                    objectName: "moodSkip"
                    phrase: "Acoes/Pular"
                    compact: true
                    onClicked: arousal.SkipAnswer()
                }
            ]

            Repeater {
                model: arousal.toggles

                ChoiceButton {
                    required property var modelData

                    objectName: "mood" + modelData.mood
                    Layout.preferredHeight: 164
                    horizontal: true
                    phrase: modelData.phrase
                    picture: modelData.picture
                    pictureSize: 120
                    selected: arousal.chosen === modelData.mood
                    onClicked: arousal.chosen = modelData.mood
                }
            }
            MoodToggle {}
        }
    }
    Lazy {
        anchors.fill: parent
        active: arousal.popupMessage
        sourceComponent: MessagePopup {
            objectName: "moodMessage"
            shown: true
            picture: arousal.messagePicture
            text: arousal.mensagemTxt
            onDismissed: arousal.FecharPopup()
        }
    }
}
