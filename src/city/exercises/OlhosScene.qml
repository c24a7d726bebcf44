import QtQuick
import Solvira.Engine
import Solvira.Exercises
import Solvira.Ui

ExerciseScene {
    id: root

    manager: OlhosManager { id: eyes; flowchart: steps; cameraFrontal: false }
    titlePhrase: "Exercicios/Olhos/Titulo"
    introPhrase: "Exercicios/Olhos/Intro"
    picture: "exercises/art/eyes"
    view: "face"
    arrows: false

    props: [
        // The butterfly flies where the figure looks.
        Picture {
            x: (parent.width - width) / 2 + root.figure.gazeX * 420
            y: root.figure.y + 330 + root.figure.gazeY * 380
            width: 150
            visible: root.movement.startsWith("gaze")
            source: "exercises/art/butterfly"
        },
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: eyes.avisoObj
            phrase: "Jogos/Exercicio/HabiliteAudio"
            glyph: "volume_up"
            pixelSize: Theme.captionSize
        }
    ]

    Flowchart {
        id: steps

        Block {
            message: "ClicouIniciar"

            ExerciseStep { phrase: "Exercicios/Olhos/Preparar"; seconds: 10 }
            ExerciseStep { phrase: "Exercicios/Olhos/Piscar"; seconds: 18; onBegun: root.movement = "blink" }
            ExerciseStep { phrase: "Exercicios/Olhos/Lados"; seconds: 24; onBegun: root.movement = "gaze-sideways" }
            ExerciseStep { phrase: "Exercicios/Olhos/CimaBaixo"; seconds: 24; onBegun: root.movement = "gaze-upright" }
            ExerciseStep { phrase: "Exercicios/Olhos/Cantos"; seconds: 24; onBegun: root.movement = "gaze-corners" }
            ExerciseStep { phrase: "Exercicios/Olhos/Fechar"; seconds: 22; onBegun: root.movement = "eyes-rest" }
            ExerciseStep { phrase: "Exercicios/Olhos/Abrir"; seconds: 8; onBegun: root.movement = "" }
        }
    }
}
