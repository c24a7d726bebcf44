import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// How far the player has come in one game's free play.
ScrollView {
    spacing: 24

    RelatorioProgresso { id: report }
    Dropdown {
        objectName: "reportGame"
        Accessible.description: Tr.text("Relatorio/EscolhaJogo")
        phrases: Array.from(report.games)
        currentIndex: report.jogo
        onActivated: index => report.escolhaDropDown(index)
    }
    Card {
        padding: Theme.gap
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
    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: report.hasProgress && report.textoEstrela ? 280 : 640
        source: report.imgBottom
    }
    ShareAction { visible: report.hasProgress }
}
