pragma ComponentBehavior: Bound

import QtQuick
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// A card with seven days of scores for each skill of the model, a list of `skillChart` maps. It belongs in a column.
Repeater {
    id: charts

    property real maximum

    Card {
        id: card

        required property var modelData

        padding: 28
        spacing: 0

        SkillHeading {
            id: heading
            habilidade: card.modelData.habilidade
            detail: card.modelData.hasScores ? "" : Tr.text("Treino/SemTreino")
        }
        ScoreChart {
            visible: card.modelData.hasScores
            days: card.modelData.days
            maximum: charts.maximum
            accent: heading.accent
        }
    }
}
