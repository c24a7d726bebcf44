import QtQuick
import Solvira.Avatar
import Solvira.Engine
import Solvira.Exercises
import Solvira.Ui

GuidedScene {
    id: root

    // Each of the three rhythms fits this time a whole number of times.
    activity: MeditacaoControl { id: meditation; tempoMax: 144; onPhaseChanged: voice.send(phase) }
    titlePhrase: "Exercicios/Respiracao/Titulo"
    instructionPhrase: meditation.underWay ? "Exercicios/Respiracao/Acompanhe" : ""
    picture: "exercises/art/breathing"
    helpPhrases: ["Exercicios/Ajuda/Postura", "Exercicios/Respiracao/Acompanhe", "Exercicios/Respiracao/Tontura"]
    tourKey: "TutorialRespiracao"
    tourPhrase: "Exercicios/Respiracao/Acompanhe"
    tourStartPhrase: "Exercicios/Respiracao/Escolha"
    tourTarget: firstMode
    onAgain: meditation.encerrarRespiracao()

    component Mode: ChoiceButton {
        required property int mode

        signal chosen(int mode)

        objectName: "mode_" + mode
        phrase: "Exercicios/Respiracao/Modo" + mode
        detail: Tr.text("Exercicios/Respiracao/Ritmo" + mode)
        glyph: "spa"
        horizontal: true
        onClicked: chosen(mode)
    }

    function begin(mode: int) {
        tour.TaskOnClick();
        meditation.EscolheuModo(mode);
    }

    actions: [
        Mode { id: firstMode; mode: 1; visible: meditation.textoMedi; enabled: root.tour.interactable; onChosen: mode => root.begin(mode) },
        Mode { mode: 2; visible: firstMode.visible; enabled: firstMode.enabled; onChosen: mode => root.begin(mode) },
        Mode { mode: 3; visible: firstMode.visible; enabled: firstMode.enabled; onChosen: mode => root.begin(mode) }
    ]

    stage: [
        Picture {
            objectName: "flower"
            anchors.centerIn: figure
            width: 900
            visible: meditation.underWay
            source: "exercises/art/flower"
            scale: 0.62 + 0.38 * meditation.fullness
            rotation: spin.angle

            GiraMeditacao { id: spin; rotationSpeed: 6; phase: meditation.phase; stateToStop: "segura" }
        },
        Surface {
            anchors.fill: figure
            anchors.margins: -10
            radius: width / 2
            color: Theme.primarySoft
            border.color: Theme.card
            border.width: 10
        },
        Avatar {
            id: figure
            anchors.centerIn: parent
            anchors.verticalCenterOffset: meditation.underWay ? -70 : 0
            height: meditation.underWay ? 400 : 640
            preset: Avatar.Exercicios
            framing: Avatar.Portrait
            round: true
            mood: meditation.phase === "expira" ? Avatar.Blowing : Avatar.Serene
            eyesClosed: meditation.underWay ? 1 : 0
            breath: meditation.fullness
        },
        Plate {
            objectName: "breathCue"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            visible: meditation.phase !== ""
            phrase: voice.phrase
            glyph: meditation.phase === "expira" ? "arrow_downward" : "arrow_upward"
            pixelSize: Theme.displaySize
        }
    ]

    Flowchart {
        id: voice

        Block { message: "inspira"; Say { phrase: "Exercicios/Respiracao/Inspire"; hold: true } }
        Block { message: "expira"; Say { phrase: "Exercicios/Respiracao/Expire"; hold: true } }
    }
}
