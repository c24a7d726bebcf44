pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The eight games, two for each skill.
AppScene {
    id: scene

    JogosLivres { id: list }
    Page {
        titlePhrase: "Jogos/Livres/Titulo"
        background: "training/art/square"
        trailing: Wallet {}
        onBack: scene.go("Home")

        ScrollView {
            anchors.fill: parent

            GridLayout {
                columns: 2
                columnSpacing: 24
                rowSpacing: 24

                Repeater {
                    model: list.games

                    ChoiceButton {
                        id: tile

                        required property var modelData

                        objectName: "game_" + modelData.id
                        Layout.preferredWidth: 1
                        topPadding: 20
                        bottomPadding: 14 + Theme.lip
                        picture: modelData.emblem
                        pictureSize: 212
                        phrase: modelData.namePhrase
                        onClicked: scene.go(modelData.descriptionScene)

                        SkillColors { id: colors; skillPhrase: tile.modelData.skillPhrase }
                        CaptionText {
                            phrase: tile.modelData.skillPhrase
                            centered: true
                            color: colors.accent
                            font.bold: true
                        }
                    }
                }
            }
        }
    }
}
