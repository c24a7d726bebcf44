pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// One question of the FAQ, which opens to show its answer.
Card {
    id: question

    required property string pergunta
    required property string resposta
    property bool possuiBotao: false
    property bool aberto: false

    signal buttonClicked

    padding: 0
    spacing: 0
    color: aberto ? Theme.primarySoft : Theme.card
    elevation: 6

    TapArea {
        objectName: question.pergunta
        Layout.fillWidth: true
        Layout.preferredHeight: Math.max(Theme.touchSize, words.implicitHeight + 2 * Theme.gap)
        label: words.text
        onClicked: question.aberto = !question.aberto

        BodyText {
            id: words
            anchors.left: parent.left
            anchors.right: setinha.left
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            phrase: question.pergunta
            font.bold: true
        }
        Icon {
            id: setinha
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            glyph: "chevron_right"
            size: 96
            color: Theme.primary
            rotation: question.aberto ? 90 : 0

            Behavior on rotation {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
    ColumnLayout {
        Layout.margins: Theme.gap
        Layout.topMargin: 0
        visible: question.aberto
        spacing: Theme.gap

        BodyText {
            objectName: question.resposta
            phrase: visible ? question.resposta : ""
        }
        Lazy {
            Layout.fillWidth: true
            active: question.possuiBotao
            visible: active
            sourceComponent: PrimaryButton {
                objectName: "replayTourButton"
                phrase: "Ajuda/ReverApresentacao"
                compact: true
                onClicked: question.buttonClicked()
            }
        }
    }
}
