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
    // The reports that are not shown first are made when first shown, and then kept as they are.
    property bool gamesMade: false
    property bool moodMade: false
    property bool weekMade: false

    onTabChanged: {
        gamesMade = gamesMade || tab === ReportsScene.Games;
        moodMade = moodMade || tab === ReportsScene.Mood;
    }

    RelatorioHabilidades {
        id: skills
        onProgressoSemanalChanged: root.weekMade = root.weekMade || progressoSemanal
    }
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
            Lazy {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.tab === ReportsScene.Games
                active: root.gamesMade
                sourceComponent: ProgressReport {}
            }
            Lazy {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: root.tab === ReportsScene.Mood
                active: root.moodMade
                sourceComponent: MoodReport {}
            }
        }
    }
    Lazy {
        anchors.fill: parent
        visible: skills.progressoSemanal
        active: root.weekMade
        sourceComponent: WeekReport {
            maximum: skills.pontuacaoMaxima
            onBack: skills.BotaoVoltar()
        }
    }
    Lazy {
        anchors.fill: parent
        active: skills.ciencia
        sourceComponent: SciencePage { onBack: skills.BotaoVoltar() }
    }
}
