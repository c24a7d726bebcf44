import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// One of the day's challenges, with its play button or its done mark.
Card {
    id: card

    property alias slotNum: slot.slotNum
    property bool playable: true

    padding: 22
    color: slot.concluido ? Theme.successSoft : Theme.card

    SlotDesafio { id: slot }
    RowLayout {
        spacing: 28

        Emblem {
            picture: slot.iconImage
            size: 200
        }
        ColumnLayout {
            spacing: 0

            CaptionText {
                visible: text !== ""
                phrase: slot.nameMission
                color: slot.iconColor
                font.bold: true
            }
            HeadingText { phrase: slot.challengeName }
            CaptionText { phrase: slot.description }
        }
        IconButton {
            objectName: "escolherButton" + card.slotNum
            Layout.preferredWidth: 200
            Layout.preferredHeight: Theme.buttonHeight
            visible: !slot.concluido
            enabled: card.playable
            glyph: "play_arrow"
            phrase: "Acoes/Jogar"
            filled: true
            Accessible.name: text + " " + Tr.text(slot.challengeName)
            onClicked: slot.ChangeScene()
        }
        Column {
            Layout.preferredWidth: 216
            visible: slot.concluido

            DayMark {
                anchors.horizontalCenter: parent.horizontalCenter
                done: true
            }
            ChartLabel {
                objectName: "concluidoText" + card.slotNum
                phrase: "Desafios/Concluido"
                color: Theme.success
                font.bold: true
            }
        }
    }
}
