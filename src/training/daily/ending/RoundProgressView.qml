pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// One emblem a round, ticked as the rounds are done.
ModalPopup {
    id: view

    required property TelaProgressoTreino screen

    objectName: "roundProgress"
    shown: true
    titlePhrase: "Treino/Rodada"
    onDismissed: screen.ProximaCena()
    buttons: PrimaryButton {
        objectName: "nextRoundButton"
        phrase: "Acoes/Continuar"
        onClicked: view.screen.ProximaCena()
    }

    TitleText {
        text: Tr.text("Treino/Rodadas").arg(view.screen.roundsCompletos).arg(view.screen.totalRounds)
        color: Theme.primary
        font.pixelSize: Theme.displaySize
    }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gapSmall
        columns: Math.min(view.screen.rodadasPorLinha, view.screen.totalRounds)
        spacing: 40

        Repeater {
            model: view.screen.totalRounds

            Item {
                id: round

                required property int index

                width: 240
                height: 240

                Picture {
                    anchors.fill: parent
                    source: view.screen.icon
                    opacity: round.index < view.screen.roundsCompletos ? 1 : 0.35
                }
                DayMark {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: -8
                    size: 96
                    done: round.index < view.screen.marked
                }
            }
        }
    }
}
