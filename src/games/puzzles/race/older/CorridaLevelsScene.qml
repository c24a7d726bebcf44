pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Race
import Solvira.Ui

// The race's level list of earlier versions.
AppScene {
    id: root

    CorridaNextLevel { id: next }
    Page {
        titlePhrase: "Jogos/Nomes/Corrida"
        onBack: root.go("DescricaoCorrida")
        actions: PrimaryButton {
            objectName: "nextLevelButton"
            phrase: "Jogos/Corrida/Seguinte"
            onClicked: next.onClick()
        }

        ScrollView {
            anchors.fill: parent

            Repeater {
                model: ["Jogos/Dificuldade/Facil", "Jogos/Dificuldade/Medio", "Jogos/Dificuldade/Dificil"]

                Card {
                    id: tier

                    required property int index
                    required property string modelData

                    HeadingText { phrase: tier.modelData }
                    GridLayout {
                        columns: 3
                        columnSpacing: Theme.gapSmall
                        rowSpacing: Theme.gapSmall

                        CorridaLevelsInfo {
                            id: info
                            dificuldade: tier.index
                            faseComeco: 12 * tier.index + 1
                            faseFinal: faseComeco + 11
                            avancado: dificuldade === CorridaLevelsInfo.Avancado
                        }
                        Repeater {
                            model: info.panel

                            CorridaLevelButton {
                                required property var modelData

                                name: modelData.name
                                isLocked: modelData.isLocked
                                dificuldade: info.dificuldade
                                onClicked: info.click(name)
                            }
                        }
                    }
                }
            }
        }
    }
}
