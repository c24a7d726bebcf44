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
    // The layout's own children never show or hide: a layout that learns of that while its page is hidden keeps its
    // old arrangement, and the texts land on the picture.
    RowLayout {
        spacing: 28

        Emblem {
            visible: true
            picture: slot.iconImage
            size: 200
        }
        ColumnLayout {
            spacing: 0

            CaptionText {
                Layout.preferredHeight: text !== "" ? implicitHeight : 0
                opacity: text !== "" ? 1 : 0
                phrase: slot.nameMission
                color: slot.iconColor
                font.bold: true
            }
            HeadingText { phrase: slot.challengeName }
            CaptionText { phrase: slot.description }
        }
        Item {
            Layout.preferredWidth: slot.concluido ? 216 : 200
            Layout.preferredHeight: slot.concluido ? done.implicitHeight : Theme.buttonHeight

            IconButton {
                objectName: "escolherButton" + card.slotNum
                anchors.fill: parent
                visible: !slot.concluido
                enabled: card.playable
                glyph: "play_arrow"
                phrase: "Acoes/Jogar"
                filled: true
                Accessible.name: text + " " + Tr.text(slot.challengeName)
                onClicked: slot.ChangeScene()
            }
            Column {
                id: done
                anchors.fill: parent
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
}
