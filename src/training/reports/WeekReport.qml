import QtQuick
import Solvira.Training
import Solvira.Ui

// This week's scores day by day: overall, then per skill.
Page {
    id: page

    property real maximum

    titlePhrase: "Relatorio/Semana"

    ProgressoSemanal { id: week }
    Card {
        anchors.centerIn: parent
        width: parent.width
        visible: !week.hasScores

        EmptyState {
            picture: "daily/art/calendar"
            titlePhrase: "Relatorio/SemanaVazia"
            phrase: "Relatorio/SemanaVaziaTexto"
        }
    }
    ScrollView {
        anchors.fill: parent
        visible: week.hasScores

        Card {
            color: Theme.primarySoft
            padding: 28
            spacing: 0

            HeadingText { phrase: "Relatorio/Geral"; centered: true }
            ScoreChart { days: week.pontuacoesGerais; maximum: page.maximum }
        }
        SkillCharts { model: week.habilidadesSemana; maximum: page.maximum }
    }
}
