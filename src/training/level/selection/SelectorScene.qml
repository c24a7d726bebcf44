pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The level selector of every game; data/training/scenes.json names the game.
AppScene {
    id: scene

    property alias game: selector.jogo

    SeletorDeFases { id: selector }
    SkillColors { id: colors; skillPhrase: selector.info.skillPhrase }
    Page {
        titlePhrase: selector.info.namePhrase
        background: "training/art/square"
        trailing: Wallet {}
        actions: PrimaryButton {
            objectName: "playHighestLevel"
            text: Tr.text("Jogos/Seletor/Jogar").arg(selector.faseMaisAlta)
            glyph: "play_arrow"
            onClicked: selector.escolheFase(selector.faseMaisAlta)
        }
        onBack: scene.navigation.ChanceSceneBack()

        Card {
            anchors.centerIn: parent
            width: parent.width
            padding: Theme.gap
            radius: Theme.radiusLarge
            color: Theme.paper

            RowLayout {
                spacing: Theme.gap

                Emblem { picture: selector.info.emblem; size: 210 }
                ColumnLayout {
                    spacing: 8

                    HeadingText { phrase: "Jogos/Seletor/Escolha" }
                    Plate {
                        phrase: selector.info.skillPhrase
                        pixelSize: Theme.captionSize
                        color: colors.tint
                        textColor: colors.accent
                        elevation: 0
                    }
                }
            }
            Tabs {
                objectName: "tier"
                phrases: ["Jogos/Dificuldade/Facil", "Jogos/Dificuldade/Medio", "Jogos/Dificuldade/Dificil"]
                currentIndex: selector.dificuldadeAtual
                accent: colors.accent
                onActivated: index => selector.selecionaDificuldade(index)
            }
            GridLayout {
                columns: 3
                columnSpacing: 24
                rowSpacing: 20

                Repeater {
                    model: selector.botoesFases

                    LevelButton {
                        required property var modelData

                        level: modelData.level
                        stars: modelData.stars
                        enabled: modelData.open
                        current: level === selector.faseMaisAlta
                        accent: colors.accent
                        onClicked: selector.escolheFase(level)
                    }
                }
            }
        }
    }
}
