pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Training
import Solvira.Ui

// The reports: skills with their week, progress per game, and mood.
AppScene {
    id: root

    enum Tab { Skills, Games, Mood }

    property int tab: ReportsScene.Skills

    RelatorioHabilidades { id: skills }
    Page {
        visible: !skills.progressoSemanal && !skills.ciencia
        titlePhrase: "Relatorio/Titulo"
        onBack: skills.BotaoVoltar()

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gapSmall

            Tabs {
                objectName: "reportTab"
                phrases: ["Relatorio/Habilidades", "Relatorio/Jogos", "Relatorio/Humor"]
                currentIndex: root.tab
                onActivated: index => root.tab = index
            }
            SkillsReport { visible: root.tab === ReportsScene.Skills; report: skills }
            ProgressReport { visible: root.tab === ReportsScene.Games }
            MoodReport { visible: root.tab === ReportsScene.Mood }
        }
    }
    WeekReport {
        visible: skills.progressoSemanal
        maximum: skills.pontuacaoMaxima
        onBack: skills.BotaoVoltar()
    }
    Lazy {
        anchors.fill: parent
        active: skills.ciencia
        sourceComponent: SciencePage { onBack: skills.BotaoVoltar() }
    }
}
