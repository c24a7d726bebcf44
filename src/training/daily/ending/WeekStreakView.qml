pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// This week's completed days, Monday to Sunday.
CelebrationPage {
    id: view

    required property TelaDiasEmSequencia screen

    signal finished

    actions: PrimaryButton {
        objectName: "weekStreakButton"
        phrase: "Acoes/Continuar"
        onClicked: view.finished()
    }

    BackHandler { onBack: view.finished() }
    TitleText { phrase: "Treino/SuaSemana" }
    Picture {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 360
        source: "daily/art/calendar"
    }
    Row {
        Layout.alignment: Qt.AlignHCenter

        Repeater {
            model: view.screen.checksCompletados.length

            Column {
                id: day

                required property int index

                width: 130
                spacing: 8

                ChartLabel {
                    phrase: "Treino/Semana/" + day.index
                    font.bold: day.index === view.screen.dias
                    font.underline: day.index === view.screen.dias
                }
                DayMark {
                    anchors.horizontalCenter: parent.horizontalCenter
                    done: view.screen.checksCompletados[day.index]
                }
            }
        }
    }
    ColumnLayout {
        spacing: -24
        opacity: view.screen.streak < 0 ? 0 : 1

        Behavior on opacity {
            NumberAnimation { duration: Theme.gentle }
        }
        TitleText {
            objectName: "streakNumber"
            text: Math.max(0, view.screen.streak)
            color: Theme.primary
            font.pixelSize: 168
        }
        HeadingText {
            phrase: view.screen.streak === 1 ? "Treino/DiaSeguido" : "Treino/DiasSeguidos"
            centered: true
        }
    }
    BodyText {
        Layout.bottomMargin: Theme.gapSmall
        phrase: "Treino/VolteAmanha"
        centered: true
    }
}
