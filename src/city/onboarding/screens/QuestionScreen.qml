pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Onboarding
import Solvira.Ui

// A question that may be left unanswered. Its answers are named <name>_<index>, its button <name>Continuar.
IntroScreen {
    id: question

    required property string name
    // Each with a `phrase` and a `picture`.
    required property var answers
    property int selection: -1

    signal answered(int selection)

    picture: "onboarding/art/rooftops"
    buttonName: name + "Continuar"
    onProceed: answered(selection)

    CaptionText { phrase: "Onboarding/Opcional"; centered: true }
    Repeater {
        model: question.answers

        ChoiceButton {
            required property var modelData
            required property int index

            objectName: question.name + "_" + index
            horizontal: true
            phrase: modelData.phrase
            picture: modelData.picture
            selected: question.selection === index
            onClicked: question.selection = selected ? -1 : index
        }
    }
}
