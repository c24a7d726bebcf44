pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Tree

// The family as apples on branches, in front of the great tree. It follows the finger.
Item {
    id: canvas

    required property ArvoreClass arvore
    required property Drag_Family pan
    required property TutorialArvoreHandler handler
    property alias familyShown: family.visible
    readonly property alias familyContainer: family
    // The layout's rows are 2.125 cards apart: this height keeps a name of three lines above the fork below it.
    readonly property size cardSize: Qt.size(280, 402)
    readonly property int branchWidth: 22
    // The lines start this far below a card's middle, so that they end at the stems of the children's apples.
    readonly property int branchDrop: 80
    // In coarse steps, since every new one draws the apples anew.
    readonly property real resolution: pan.zoom > 1.5 ? 2.4 : pan.zoom > 1 ? 1.44 : pan.zoom > 0.55 ? 1 : 0.5

    clip: true

    Picture {
        anchors.fill: parent
        source: "tree/art/background"
        fillMode: Picture.Crop
        alignY: 0.75
    }
    DragHandler {
        target: null
        onActiveChanged: active ? canvas.pan.beginDrag(centroid.pressPosition) : canvas.pan.dragoff()
        onTranslationChanged: canvas.pan.dragTo(centroid.position)
    }
    Item {
        id: family
        objectName: "familyContainer"
        x: canvas.width / 2 + canvas.pan.position.x
        y: canvas.height / 2 + canvas.pan.position.y
        scale: canvas.pan.zoom

        Repeater {
            model: canvas.arvore.lines

            Rectangle {
                required property rect modelData

                x: modelData.x - canvas.branchWidth / 2
                y: modelData.y - canvas.branchWidth / 2 + canvas.branchDrop
                width: modelData.width + canvas.branchWidth
                height: modelData.height + canvas.branchWidth
                radius: canvas.branchWidth / 2
                color: "#6E452C"
            }
        }
        Repeater {
            model: canvas.arvore.clones

            PersonCard {
                id: card

                required property var modelData

                person: modelData
                width: canvas.cardSize.width
                height: canvas.cardSize.height
                enabled: !canvas.handler.locked || canvas.handler.indicatorUI === card
                selected: canvas.arvore._buttonsVisible && canvas.arvore.idSelecionado === personId
                tutorial: canvas.handler.flowchart
                resolution: canvas.resolution
            }
        }
    }
}
