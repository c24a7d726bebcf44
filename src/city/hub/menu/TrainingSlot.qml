pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Hub
import Solvira.Training
import Solvira.Ui

// The day's training, with the hub's main button.
Card {
    id: slot

    required property HubManager hub
    required property DayProgress progress
    property bool giftReady: false
    readonly property bool done: hub.treinoConcluido

    function open(button: Item) {
        hub.MostrarTelaTreinos();
        hub.eventoHubSelect(button.objectName);
    }

    padding: Theme.gap
    spacing: Theme.gapSmall
    color: done ? Theme.successSoft : Theme.rewardSoft
    border.color: done ? Theme.success : Theme.reward
    border.width: 6

    RowLayout {
        spacing: 24

        Emblem { picture: slot.done ? "daily/art/trophy" : "daily/art/calendar"; size: 150 }
        ColumnLayout {
            spacing: 0

            HeadingText { phrase: "Desafios/Titulo"; color: slot.done ? Theme.success : Theme.ink }
            CaptionText { objectName: "treinoDescricaoText"; phrase: slot.hub.treinoDescricaoText; color: slot.done ? Theme.success : Theme.inkSoft }
        }
    }
    RowLayout {
        visible: !slot.done
        spacing: Theme.gapSmall

        Repeater {
            model: slot.progress.total

            Item {
                id: game

                required property int index

                implicitWidth: 104
                implicitHeight: 104

                SlotDesafio { id: challenge; slotNum: game.index }
                Emblem { picture: challenge.iconImage; size: 104 }
                Emblem { x: 56; y: 52; size: 60; picture: challenge.concluido ? "ui/art/badge-check" : "" }
            }
        }
        ProgressBar { Layout.leftMargin: Theme.gapSmall; value: slot.progress.percentage / 100 }
        BodyText { Layout.fillWidth: false; text: slot.progress.percentage + "%"; color: Theme.primary; font.bold: true }
    }
    NextChallengeCountdown { visible: slot.done; centered: true; color: Theme.success }
    PrimaryButton {
        id: start
        objectName: "treinoDiarioButton"
        visible: !slot.done
        phrase: slot.hub.treinoIniciarText
        glyph: "play_arrow"
        onClicked: slot.open(start)
    }
    SecondaryButton {
        id: review
        objectName: "botaoDesafiosDoDia"
        visible: slot.done
        phrase: slot.giftReady ? "Hub/Slots/DesafiosDoDia/Presente" : "Hub/Slots/DesafiosDoDia/Ver"
        picture: slot.giftReady ? "ui/art/gift" : ""
        onClicked: slot.open(review)
    }
}
