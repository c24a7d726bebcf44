pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Training
import Solvira.Ui

// The daily mood question's box, made only while it is asked.
ModalPopup {
    id: box

    required property Arousal arousal

    shown: true
    titlePhrase: "Arousal/Pergunta"
    spacing: Theme.gapSmall
    onDismissed: box.arousal.SkipAnswer()
    buttons: [
        PrimaryButton {
            objectName: "moodConfirm"
            phrase: "Acoes/Confirmar"
            enabled: box.arousal.chosen > 0
            onClicked: box.arousal.ArousalChooseToggle()
        },
        SecondaryButton {
            objectName: "moodSkip"
            phrase: "Acoes/Pular"
            compact: true
            onClicked: box.arousal.SkipAnswer()
        }
    ]

    Repeater {
        model: box.arousal.toggles

        ChoiceButton {
            required property var modelData

            objectName: "mood" + modelData.mood
            Layout.preferredHeight: 164
            horizontal: true
            phrase: modelData.phrase
            picture: modelData.picture
            pictureSize: 120
            selected: box.arousal.chosen === modelData.mood
            onClicked: box.arousal.chosen = modelData.mood
        }
    }
    MoodToggle {}
}
