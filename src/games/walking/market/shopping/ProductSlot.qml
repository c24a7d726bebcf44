import QtQuick
import Solvira.Engine
import Solvira.Market
import Solvira.Ui

// A product over its name tag. The one in the hand is a copy: the stock never runs out.
MouseArea {
    id: slot

    required property string product
    // In the parent's pixels.
    property alias cartArea: dragger.carrinho
    readonly property alias held: dragger._selected

    objectName: product
    z: held ? 1 : 0
    width: 340
    height: 300
    preventStealing: true
    Accessible.role: Accessible.Button
    Accessible.name: tag.text
    onPressed: mouse => dragger.press(Qt.point(x + mouse.x, y + mouse.y))
    onPositionChanged: mouse => dragger.drag(Qt.point(x + mouse.x, y + mouse.y))
    onReleased: dragger.letGo()
    onCanceled: dragger.letGo()

    Obj_DragNDrop { id: dragger; produto: slot.product }
    Picture {
        id: stock
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 240
        opacity: slot.held ? 0.35 : 1
        source: Products.picture(slot.product)
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 236
        width: tag.width + 20
        height: 62
        radius: 14
        color: Theme.card

        CaptionText {
            id: tag
            anchors.centerIn: parent
            text: Products.name(slot.product)
            color: Theme.ink
        }
    }
    Picture {
        // Above the finger, which would hide it.
        x: dragger.position.x - slot.x - width / 2
        y: dragger.position.y - slot.y - height * 0.7
        width: stock.width
        height: stock.height
        visible: slot.held
        source: stock.source
    }
}
