pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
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

        GridLayout {
            anchors.fill: parent
            columns: 2
            columnSpacing: 24
            rowSpacing: 24

            Repeater {
                model: list.games

                GameTile {
                    required property var modelData

                    game: modelData
                    onClicked: scene.go(modelData.descriptionScene)
                }
            }
        }
    }
}
