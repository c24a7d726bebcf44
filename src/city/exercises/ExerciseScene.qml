import QtQuick
import Solvira.Avatar
import Solvira.Core
import Solvira.Exercises
import Solvira.Photo
import Solvira.Platform
import Solvira.Ui

// A physical exercise: the figure that shows each movement, its arrows and the player's mirror.
GuidedScene {
    id: root

    required property ExerciseManager manager
    property string introPhrase
    property alias movement: mannequin.movement
    property alias view: mannequin.view
    property alias arrows: arrows.visible
    property alias figure: figure
    // Items on the stage, in front of the figure and behind it.
    property alias props: front.data
    property alias scenery: behind.data

    activity: manager
    instructionPhrase: manager.underWay ? manager.flowchart.phrase : introPhrase
    helpPhrases: ["Exercicios/Ajuda/Postura", "Exercicios/Ajuda/Espelho", "Exercicios/Tutorial/Conforto"]
    tourKey: "TutorialExercicios"
    tourPhrase: "Exercicios/Tutorial/Espelho"
    tourStartPhrase: "Exercicios/Tutorial/Iniciar"
    tourTarget: start
    onAgain: root.go(root.transition.nomeCenaAtual())

    actions: PrimaryButton {
        id: start
        objectName: "startButton"
        visible: !root.manager.underWay
        enabled: root.tour.interactable
        phrase: "Acoes/Iniciar"
        glyph: "play_arrow"
        onClicked: {
            root.tour.TaskOnClick();
            root.manager.TaskOnClick();
        }
    }

    stage: [
        Item { id: behind; anchors.fill: parent },
        Avatar {
            id: figure

            readonly property bool whole: mannequin.view === "body"

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: whole ? Theme.gapSmall : -Theme.gap
            height: whole ? parent.height * 0.78 : Math.min(parent.height, mannequin.view === "face" ? 900 : 1080)
            preset: Avatar.Exercicios
            framing: whole ? Avatar.FullBody : mannequin.view === "face" ? Avatar.Portrait : Avatar.UpperBody
            facing: mannequin.view === "side" ? Avatar.Right : Avatar.Front

            Manequim { id: mannequin; figure: figure }
        },
        MovementArrows {
            id: arrows
            anchors.centerIn: figure
            width: parent.width
            direction: mannequin.arrow
        },
        Item { id: front; anchors.fill: parent },
        CameraView {
            id: mirror
            anchors.right: parent.right
            width: 240
            height: 320
            visible: root.manager.cameraFrontal && !root.manager.gameOver
            scale: cameraHider.hide ? 0 : 1
        },
        IconButton {
            objectName: "mirrorButton"
            anchors.right: parent.right
            visible: mirror.status === CameraFeed.NotAllowed && !root.manager.underWay
            phrase: "Exercicios/Espelho"
            glyph: "photo_camera"
            onClicked: cameraGate.script.ChecaPermissao()
        }
    ]

    HideRA { id: cameraHider }
    CameraGate { id: cameraGate }
}
