import QtQuick
import Solvira.Hub
import Solvira.Ui

// The tutorial's layer over the hub: the shade, the guide and the hand.
Item {
    id: guide

    required property HubTutorial tutorial
    // The guide moves to the top for anything that begins this near the bottom.
    readonly property int dialogueRoom: 900

    anchors.fill: parent

    InputBlocker { visible: !guide.tutorial.botoesAtivos }
    Rectangle {
        anchors.fill: parent
        visible: guide.tutorial.fundoTutorial && !guide.tutorial.destaque
        color: Theme.scrim
    }
    Spotlight { target: guide.tutorial.destaque; padding: 12 }
    DialogueBox {
        flowchart: guide.tutorial.flowchart
        atTop: guide.tutorial.destaque !== null && guide.tutorial.destaque.mapToItem(guide, 0, 0).y > guide.height - guide.dialogueRoom
        skippable: true
        onSkipped: flowchart.send("PularTutorial")
    }
    PointingHand {
        target: guide.tutorial.indicador
        gesture: guide.tutorial.indicadorState
        transform: Translate { x: guide.tutorial.indicadorDelta.x; y: guide.tutorial.indicadorDelta.y }
    }
}
