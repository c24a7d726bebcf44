pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The day's points and the last seven days of each skill.
Item {
    id: view

    required property TelaTreinamentoCompleto screen

    signal reportsWanted

    BackHandler { onBack: view.screen.NextScreen() }
    Page {
        titlePhrase: view.screen.firstRun ? "" : "Treino/Completo"
        canGoBack: false
        actions: [
            PrimaryButton {
                objectName: "trainingCompleteButton"
                phrase: "Acoes/Continuar"
                onClicked: view.screen.NextScreen()
            },
            SecondaryButton {
                objectName: "btnRelatorios"
                visible: !view.screen.firstRun
                phrase: "Treino/VerRelatorios"
                glyph: "bar_chart"
                compact: true
                onClicked: view.reportsWanted()
            }
        ]

        // Over the whole screen but behind the cards, the top bar and the buttons.
        Burst {
            x: -parent.x
            y: -parent.y
            width: view.width
            height: view.height
            visible: !view.screen.firstRun
            kind: Burst.Confetti
            Component.onCompleted: play()
        }
        ScrollView {
            anchors.fill: parent

            // The first run's progress bar takes the place of the top bar.
            TitleText {
                Layout.topMargin: Theme.touchSize
                visible: view.screen.firstRun
                phrase: "Treino/Completo"
            }
            Picture {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 240
                source: "daily/art/trophy"
            }
            Card {
                padding: Theme.gap
                spacing: Theme.gapSmall

                HeadingText { phrase: "Treino/Hoje"; centered: true }
                Repeater {
                    model: view.screen.results

                    // A column, not a layout: a layout nested this deep kept the height it had before its texts
                    // were filled in, and each bar ran into the next skill.
                    Column {
                        id: result

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: 8

                        SkillHeading {
                            width: result.width
                            habilidade: result.modelData.habilidade
                            detail: Tr.text(result.modelData.nomeHabilidade)

                            ScoreText { score: result.modelData.pontuacao }
                        }
                        ProgressBar {
                            width: result.width
                            value: result.modelData.pontuacao / view.screen.pontuacaoMaxima
                            accent: result.modelData.sliderFill
                        }
                    }
                }
            }
            Card {
                visible: view.screen.firstRun
                color: Theme.rewardSoft

                BodyText { phrase: "Treino/Exercite"; centered: true }
            }
            HeadingText { phrase: "Treino/UltimosDias"; centered: true }
            SkillCharts {
                model: view.screen.slotsCompletos
                maximum: view.screen.historyMaximum
            }
        }
    }
}
