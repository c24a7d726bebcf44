import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Tree
import Solvira.Ui

// What the family tree is for. Unlike a game it has no skill and no levels, and leads straight to its scene.
AppScene {
    id: root

    TreeDescription { id: description }
    Page {
        titlePhrase: "Arvore/Titulo"
        onBack: description.voltar()
        actions: [
            PrimaryButton {
                objectName: "playButton"
                phrase: "Arvore/Abrir"
                glyph: "people"
                onClicked: root.go("Arvore")
            },
            SecondaryButton {
                objectName: "replayTutorialButton"
                phrase: "Descricao/ReverTutorial"
                glyph: "school"
                compact: true
                onClicked: description.ReverTutorial()
            }
        ]

        ScrollView {
            anchors.fill: parent

            Picture {
                Layout.fillWidth: true
                source: "tree/art/family"
            }
            Card {
                BodyText {
                    objectName: "descriptionText"
                    phrase: "Arvore/Descricao"
                    centered: true
                }
            }
        }
    }
}
