import QtQuick
import Solvira.Engine
import Solvira.Exercises

ExerciseScene {
    id: root

    manager: OmbrosManager { id: shoulders; flowchart: steps; tempoMax: 112 }
    titlePhrase: "Exercicios/Ombros/Titulo"
    introPhrase: "Exercicios/Ombros/Intro"
    picture: "exercises/art/shoulders"
    arrows: shoulders.setas || shoulders.setasPersonagem

    scenery: Item {
        x: root.figure.x + root.figure.width / 2
        y: root.figure.y + root.figure.hand.y
        visible: shoulders.baloes

        readonly property real reach: Math.abs(root.figure.hand.x - root.figure.width / 2)

        Picture { x: -parent.reach - width / 2; y: -height; height: 330; source: "exercises/art/balloon"; tint: "#D9534A" }
        Picture { x: parent.reach - width / 2; y: -height; height: 330; source: "exercises/art/balloon"; tint: "#5B93D3" }
    }

    Flowchart {
        id: steps

        Block {
            message: "ClicouIniciar"

            ExerciseStep { phrase: "Exercicios/Preparar"; seconds: 9; onBegun: root.movement = "breathe" }
            Call { onRun: shoulders.AtivaSetas(true) }
            ExerciseStep { phrase: "Exercicios/Ombros/Subir"; seconds: 24; onBegun: root.movement = "shrug" }
            Call { onRun: shoulders.AtivaSetas(false) }
            Call { onRun: shoulders.AtivaSetasPersonagem(true) }
            ExerciseStep { phrase: "Exercicios/Ombros/GirarTras"; seconds: 20; onBegun: root.movement = "roll-back" }
            ExerciseStep { phrase: "Exercicios/Ombros/GirarFrente"; seconds: 20; onBegun: root.movement = "roll-forward" }
            Call { onRun: shoulders.AtivaSetasPersonagem(false) }
            Call { onRun: shoulders.AtivaBaloes(true) }
            ExerciseStep { phrase: "Exercicios/Ombros/Baloes"; seconds: 30; onBegun: root.movement = "float-arms" }
            Call { onRun: shoulders.AtivaBaloes(false) }
            ExerciseStep { phrase: "Exercicios/Relaxar"; seconds: 9; onBegun: root.movement = "breathe" }
            Call { onRun: shoulders.FimOmbros() }
        }
    }
}
