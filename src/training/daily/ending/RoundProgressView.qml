pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// One emblem a round, ticked as the rounds are done. It rises from the bottom like the end of a free-play level, so
// that the top of the field stays in view.
ResultSheet {
    id: view

    required property TelaProgressoTreino screen
    // What the round ended with, as the game words it for its end screens.
    property string note
    // A lost or timed-out round counts all the same, and the sheet says so.
    property bool won: true
    property int points

    objectName: "roundProgress"
    Accessible.role: Accessible.Dialog
    Accessible.name: Tr.text("Treino/Rodada")
    crown: Picture {
        width: 280
        height: 280
        source: view.won ? "training/art/medal" : "training/art/coffee"
    }

    // Typing must not go on into the game's field beneath.
    Component.onCompleted: ItemTree.takeFocusFromOutside(view)

    BackHandler { onBack: view.screen.ProximaCena() }
    TitleText { objectName: "roundTitle"; phrase: view.won ? "Treino/Rodada" : "Treino/RodadaPerdida" }
    BodyText {
        visible: text !== ""
        text: view.note
        centered: true
        font.bold: true
    }
    BodyText {
        visible: !view.won
        text: Tr.text("Treino/PontosRodada").arg(view.points)
        centered: true
    }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.gapSmall
        columns: Math.min(view.screen.rodadasPorLinha, view.screen.totalRounds)
        spacing: 40

        Repeater {
            model: view.screen.totalRounds

            Item {
                id: round

                required property int index

                width: 200
                height: 200

                Picture {
                    anchors.fill: parent
                    source: view.screen.icon
                    opacity: round.index < view.screen.roundsCompletos ? 1 : 0.35
                }
                DayMark {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: -8
                    size: 88
                    done: round.index < view.screen.marked
                }
            }
        }
    }
    TitleText {
        text: Tr.text("Treino/Rodadas").arg(view.screen.roundsCompletos).arg(view.screen.totalRounds)
        color: Theme.primary
    }
    PrimaryButton {
        objectName: "nextRoundButton"
        phrase: "Acoes/Continuar"
        onClicked: view.screen.ProximaCena()
    }
    SecondaryButton {
        objectName: "roundToHubButton"
        visible: view.screen.canLeave
        phrase: "Treino/VoltarDepois"
        glyph: "home"
        compact: true
        onClicked: view.screen.voltarAoHub()
    }
}
