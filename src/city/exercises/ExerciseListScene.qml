pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

AppScene {
    id: root

    Page {
        titlePhrase: "Exercicios/Titulo"
        background: "exercises/art/veranda"
        onBack: root.go("Home")

        ScrollView {
            anchors.fill: parent
            spacing: 20

            Repeater {
                model: [
                    { scene: "Olhos", name: "Olhos", picture: "exercises/art/eyes" },
                    { scene: "Pescoco", name: "Pescoco", picture: "exercises/art/neck" },
                    { scene: "Ombro", name: "Ombros", picture: "exercises/art/shoulders" },
                    { scene: "AutoAlongamento", name: "Alongamento", picture: "exercises/art/stretch" },
                    { scene: "Respiracao", name: "Respiracao", picture: "exercises/art/breathing" }
                ]

                ChoiceButton {
                    required property var modelData

                    objectName: "exercise_" + modelData.scene
                    phrase: "Exercicios/" + modelData.name + "/Titulo"
                    detail: Tr.text("Exercicios/" + modelData.name + "/Resumo")
                    picture: modelData.picture
                    pictureSize: 180
                    horizontal: true
                    onClicked: root.go(modelData.scene)
                }
            }
            Card { CaptionText { phrase: "Exercicios/Aviso"; centered: true } }
        }
    }
}
