pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Faces
import Solvira.Ui

// The question and its six answers.
Item {
    id: board

    required property RostosGameManager game
    readonly property alias system: system

    implicitHeight: grid.y + 3 * Theme.buttonHeight + 2 * grid.rowSpacing

    AnswerSystem { id: system; manager: board.game }
    Plate {
        id: question
        anchors.horizontalCenter: parent.horizontalCenter
        phrase: "Jogos/Rostos/Pergunta"
    }
    GridLayout {
        id: grid
        y: question.height + Theme.gapSmall
        width: parent.width
        columns: 2
        columnSpacing: 24
        rowSpacing: Theme.gapSmall

        Repeater {
            model: system.answerButtons

            ChoiceButton {
                required property int index
                required property string modelData

                objectName: "answer_" + index
                Layout.preferredWidth: 1
                phrase: modelData
                selected: system.currentButton === index
                enabled: system.lastAnswerButton !== index
                verdict: enabled ? ChoiceButton.None : ChoiceButton.Wrong
                onClicked: system.SetAnswer(index)
            }
        }
    }
}
