pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Training
import Solvira.Ui

// The last seven days' moods, and a panel of general advice.
ScrollView {
    focus: visible
    Keys.onSpacePressed: report.MostraInfos()

    RelatorioSaude { id: report }
    Dropdown {
        objectName: "moodMenu"
        phrases: ["Relatorio/MeuHumor", "Relatorio/InfosGerais"]
        currentIndex: report.menu
        onActivated: index => report.trocarMenu(index)
    }
    Card {
        visible: report.menu === 0 && !report.hasAnswers

        EmptyState {
            picture: "mood/art/humor-2"
            titlePhrase: "Relatorio/SemHumor"
            phrase: "Relatorio/SemHumorTexto"
        }
        MoodToggle {}
    }
    ColumnLayout {
        visible: report.menu === 0 && report.hasAnswers
        spacing: Theme.gap

        Card {
            padding: 28

            MoodChart { campos: report.campos }
            RowLayout {
                visible: report.infosObj

                CaptionText { phrase: "Relatorio/HumorInfo" }
                IconButton {
                    objectName: "closeMoodInfo"
                    glyph: "close"
                    phrase: "Acoes/Fechar"
                    onClicked: report.infosObj = false
                }
            }
        }
        Card {
            spacing: 12

            Repeater {
                model: report.campos

                RowLayout {
                    id: day

                    required property var modelData

                    visible: modelData.phrase !== ""
                    spacing: Theme.gap

                    BodyText {
                        Layout.fillWidth: false
                        text: day.modelData.textoData
                    }
                    Emblem { picture: day.modelData.picture; size: 80 }
                    BodyText { phrase: day.modelData.phrase; font.bold: true }
                }
            }
        }
        ShareAction {}
    }
    Repeater {
        model: report.menu === 0 ? [] : ["Anotar", "Cuidar", "Ajuda"]

        Card {
            id: topic

            required property string modelData

            spacing: 8

            HeadingText { phrase: "Relatorio/Infos/" + topic.modelData + "/Titulo" }
            BodyText { phrase: "Relatorio/Infos/" + topic.modelData + "/Texto" }
        }
    }
}
