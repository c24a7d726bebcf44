pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The hub's page of the day's challenges: progress, the three games, the streak, and a tutorial at the first visit.
// Show it with `visible`, and hide it on `closed`. Children take the place of the challenges while `replaced`.
Item {
    id: panel

    default property alias notices: noticeColumn.data
    property alias trailing: page.trailing
    // The tutorial waits until the challenges are back.
    property bool replaced: false
    readonly property alias tutorial: tutorial
    readonly property int markCount: 7

    signal closed

    anchors.fill: parent
    data: [
        DayProgress { id: progress },
        MostrarDesafiosDiario { id: view; onClosed: panel.closed() },
        DesafioDiarioTutorial { id: tutorial; enabled: !panel.replaced; flowchart: guide },
        Flowchart {
            id: guide
            onTargetChanged: if (target) scroll.reveal(target)

            Block {
                message: "AtivouDesafios"

                Call { onRun: tutorial.activeBtns(false) }
                Call { onRun: tutorial.desactiveChallengesBtn(false) }
                Say { phrase: "Desafios/Tutorial/Jogos"; target: challenges }
                Say { phrase: "Desafios/Tutorial/Progresso"; target: dayProgress }
                Call { onRun: tutorial.showCheck(true) }
                Say { phrase: "Desafios/Tutorial/Sequencia"; target: streak }
                Call { onRun: tutorial.showCheck(false) }
                Say { phrase: "Desafios/Tutorial/Comecar"; target: challenges }
                Call { onRun: tutorial.jumpTutorial() }
            }
        },
        Page {
            id: page
            titlePhrase: "Desafios/Titulo"
            onBack: if (tutorial.backBtn) view.closeAnim()

            Binding { target: page.backButton; property: "enabled"; value: tutorial.backBtn }

            ScrollView {
                id: scroll
                anchors.fill: parent
                spacing: 24

                ColumnLayout {
                    id: noticeColumn
                    visible: panel.replaced
                    spacing: Theme.gap
                }
                // In a layout of their own: wrapping anew inside the view's as they reappear makes it loop.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: challenges.implicitHeight
                    visible: !panel.replaced

                    ColumnLayout {
                        id: challenges
                        width: parent.width
                        spacing: Theme.gapSmall

                        Repeater {
                            model: progress.total

                            ChallengeCard {
                                required property int index

                                slotNum: index
                                playable: tutorial.bntsChalleng
                            }
                        }
                    }
                }
                Card {
                    padding: 28
                    spacing: Theme.gapSmall

                    ColumnLayout {
                        id: dayProgress
                        spacing: 4

                        RowLayout {
                            BodyText { phrase: "Desafios/Progresso"; font.bold: true }
                            HeadingText {
                                objectName: "porcentagemProgressoText"
                                Layout.fillWidth: false
                                text: progress.percentage + "%"
                                color: Theme.primary
                            }
                        }
                        ProgressBar { value: progress.total > 0 ? progress.finished / progress.total : 0 }
                        NextChallengeCountdown { visible: progress.complete }
                    }
                    ColumnLayout {
                        id: streak
                        spacing: 4

                        BodyText {
                            text: Tr.text("Desafios/Sequencia").arg(view.diasEmSequencia)
                            font.bold: true
                        }
                        Row {
                            spacing: 42

                            Repeater {
                                model: panel.markCount

                                DayMark {
                                    required property int index

                                    objectName: "dayMark" + index
                                    size: 96
                                    done: index < view.diasEmSequencia
                                    // The guide shows where today's mark will land, without ticking days not played.
                                    next: tutorial.checks && index === view.diasEmSequencia
                                }
                            }
                        }
                    }
                }
            }
        },
        Spotlight { target: guide.speaking ? guide.target : null },
        DialogueBox {
            flowchart: guide
            passage: page.backButton
            atTop: guide.target !== challenges
            skippable: true
            onSkipped: tutorial.jumpTutorial()
        },
        SequentialAnimation {
            running: view.closing

            NumberAnimation { target: panel; property: "opacity"; to: 0; duration: Theme.quick }
            PropertyAction { target: panel; property: "opacity"; value: 1 }
            ScriptAction { script: view.desactiveObject() }
        }
    ]
}
