import QtQuick
import Solvira.Engine
import Solvira.Ui

// A card whose contents go wrong in one way at a time, as `fault` says; with no fault it is laid out well.
Scene {
    id: scene
    objectName: "layoutFaults"

    property string fault

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    Card {
        x: Theme.margin
        y: 300
        width: 1080 - 2 * Theme.margin

        Item {
            implicitWidth: 880
            implicitHeight: 700

            Picture {
                y: scene.fault === "pictureSpill" ? 900 : 0
                width: 200
                height: 200
                source: "ui/art/gift"
            }
            BodyText {
                x: 240
                width: 600
                text: "Lembrar as compras"
            }
            BodyText {
                x: 240
                y: scene.fault === "overlap" ? 20 : 100
                width: 600
                text: "Sete palavras"
            }
            BodyText {
                x: 240
                y: scene.fault === "textSpill" ? 720 : 200
                width: 600
                text: "Fora do cartão"
            }
            PrimaryButton {
                objectName: "play"
                y: 400
                width: 400
                phrase: "Acoes/Jogar"
            }
            SecondaryButton {
                objectName: "back"
                x: scene.fault === "cover" ? 300 : 480
                y: 400
                width: 400
                phrase: "Acoes/Voltar"
            }
        }
    }
}
