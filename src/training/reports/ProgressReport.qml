import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// How far the player has come in one game's free play.
ScrollView {
    RelatorioProgresso { id: report }
    Dropdown {
        objectName: "reportGame"
        phrase: "Relatorio/EscolhaJogo"
        phrases: report.games
        currentIndex: report.jogo
        onActivated: index => report.escolhaDropDown(index)
    }
    Card {
        spacing: Theme.gapSmall

        HeadingText { text: report.textoFase }
        ProgressBar { value: report.levelShare }
        BodyText {
            visible: !report.hasProgress
            phrase: "Relatorio/SemFases"
        }
        ColumnLayout {
            visible: report.hasProgress && report.textoEstrela !== ""
            spacing: Theme.gapSmall

            RowLayout {
                Layout.topMargin: Theme.gapSmall

                HeadingText { text: report.textoEstrela }
                Emblem { picture: "ui/art/star-full"; size: 80 }
            }
            ProgressBar {
                Layout.bottomMargin: Theme.gapSmall
                value: report.starShare
                accent: Theme.reward
            }
            Repeater {
                model: report.textoLabel

                BodyText {
                    required property string modelData

                    text: modelData
                }
            }
        }
    }
    ShareAction { visible: report.hasProgress }
    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: report.hasProgress && report.textoEstrela ? 320 : 640
        source: report.imgBottom
    }
}
