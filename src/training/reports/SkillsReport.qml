pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Training
import Solvira.Ui

// The overall score and each skill's latest score, against their records.
ScrollView {
    id: view

    required property RelatorioHabilidades report
    readonly property var geral: report.geral

    // Of the two, only the one shown is made.
    Lazy {
        Layout.fillWidth: true
        active: !view.report.hasScores
        visible: active
        sourceComponent: Card {
            EmptyState {
                picture: "reports/art/vazio"
                titlePhrase: "Relatorio/SemTreino"
                phrase: "Relatorio/SemTreinoTexto"
            }
        }
    }
    Lazy {
        Layout.fillWidth: true
        active: view.report.hasScores
        visible: active
        sourceComponent: Card {
            color: Theme.primarySoft
            padding: Theme.gap
            spacing: 0

            RowLayout {
                HeadingText { phrase: "Relatorio/Geral" }
                ScoreText {
                    objectName: "ptsGeralText"
                    score: view.geral.pontuacao ?? 0
                    font.pixelSize: Theme.displaySize
                }
            }
            RecordBar {
                pontuacao: view.geral.pontuacao ?? 0
                recorde: view.geral.recorde ?? 0
                estrelaRecorde: view.geral.estrelaRecorde ?? 0
                maximum: view.report.pontuacaoMaxima
            }
        }
    }
    PrimaryButton {
        objectName: "weekButton"
        phrase: "Relatorio/VerSemana"
        glyph: "date_range"
        compact: true
        onClicked: view.report.progressoSemanal = true
    }
    Repeater {
        model: view.report.habilidades

        Card {
            id: card

            required property var modelData

            padding: Theme.gap
            spacing: 0

            SkillHeading {
                id: heading
                habilidade: card.modelData.habilidade

                ScoreText { score: card.modelData.pontuacao }
            }
            RecordBar {
                pontuacao: card.modelData.pontuacao
                recorde: card.modelData.recorde
                estrelaRecorde: card.modelData.estrelaRecorde
                maximum: view.report.pontuacaoMaxima
                accent: heading.accent
            }
        }
    }
    SecondaryButton {
        objectName: "btnCiencia"
        phrase: "Ciencia/Titulo"
        glyph: "psychology"
        compact: true
        onClicked: view.report.EventTransitionAnalitics()
    }
    Card { MoodToggle {} }
}
