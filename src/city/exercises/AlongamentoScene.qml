import QtQuick
import Solvira.Engine
import Solvira.Exercises

ExerciseScene {
    id: root

    manager: PosturaManager { id: posture; flowchart: steps; tempoMax: 122 }
    titlePhrase: "Exercicios/Alongamento/Titulo"
    introPhrase: "Exercicios/Alongamento/Intro"
    picture: "exercises/art/stretch"
    view: "body"
    movement: ["", "reach-up", "side-bend", "open-chest", "hands-on-belly"][posture.estadoManequimLateral]
    figure.visible: posture.manequimLateral

    scenery: Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.figure.y - 250
        height: 360
        visible: posture.balao
        source: "exercises/art/balloon"
        tint: "#F6C453"
    }

    Flowchart {
        id: steps

        Block {
            message: "ClicouIniciar"

            ExerciseStep { phrase: "Exercicios/Alongamento/Preparar"; seconds: 10 }
            Call { onRun: posture.AtivaBalao(true) }
            ExerciseStep { phrase: "Exercicios/Alongamento/Alcancar"; seconds: 30; onBegun: posture.AnimacaoManequim(true, 1) }
            Call { onRun: posture.AtivaBalao(false) }
            ExerciseStep { phrase: "Exercicios/Alongamento/Inclinar"; seconds: 36; onBegun: posture.AnimacaoManequim(true, 2) }
            ExerciseStep { phrase: "Exercicios/Alongamento/Abrir"; seconds: 30; onBegun: posture.AnimacaoManequim(true, 3) }
            ExerciseStep { phrase: "Exercicios/Alongamento/Respirar"; seconds: 16; onBegun: posture.AnimacaoManequim(true, 4) }
            Call { onRun: posture.AnimacaoManequim(true, 0) }
            Call { onRun: posture.FimAlongamento() }
        }
    }
}
