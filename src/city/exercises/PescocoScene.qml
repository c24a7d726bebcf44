import QtQuick
import Solvira.Engine
import Solvira.Exercises
import Solvira.Ui

ExerciseScene {
    manager: PescocoManager { id: neck; flowchart: steps; tempoMax: 108 }
    titlePhrase: "Exercicios/Pescoco/Titulo"
    introPhrase: "Exercicios/Pescoco/Intro"
    picture: "exercises/art/neck"
    movement: ["", "breathe", "head-turn", "head-nod", "head-tilt"][neck.estadoSetas]
    arrows: neck.setas

    scenery: Picture {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -Theme.gap
        height: parent.height
        visible: neck.bambu
        source: "exercises/art/bamboo"
    }
    props: Burst { id: cheer; anchors.fill: parent; kind: Burst.Confetti; visible: neck.venceuNivel }

    Flowchart {
        id: steps

        Block {
            message: "ClicouIniciar"

            Call { onRun: neck.AtivaBambu(true) }
            ExerciseStep { phrase: "Exercicios/Pescoco/Bambu"; seconds: 12; onBegun: neck.AnimacaoSetas(false, 1) }
            Call { onRun: neck.AtivaBambu(false) }
            ExerciseStep { phrase: "Exercicios/Pescoco/Virar"; seconds: 32; onBegun: neck.AnimacaoSetas(true, 2) }
            ExerciseStep { phrase: "Exercicios/Pescoco/Baixar"; seconds: 24; onBegun: neck.AnimacaoSetas(true, 3) }
            ExerciseStep { phrase: "Exercicios/Pescoco/Inclinar"; seconds: 32; onBegun: neck.AnimacaoSetas(true, 4) }
            ExerciseStep { phrase: "Exercicios/Relaxar"; seconds: 6; onBegun: neck.AnimacaoSetas(false, 1) }
            Call { onRun: neck.TelaVenceuNivel() }
            Call { onRun: cheer.play() }
            Wait { seconds: 2 }
            Call { onRun: neck.AnimacaoSetas(false, 0) }
            Call { onRun: neck.FimPescoco() }
        }
    }
}
