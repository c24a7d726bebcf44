import QtQuick
import Solvira.Engine
import Solvira.Ui

// A hand that shows where to tap or drag, and follows its target. After a few repeats it rests on the target.
Item {
    id: hand

    enum Gesture { Tap, Point, Drag }

    property Item target
    property point point: Qt.point(-1, -1)
    property Item dragTarget
    property point dragPoint: start
    property int gesture: PointingHand.Tap

    readonly property point start: target ? startTracker.center : point
    readonly property point end: dragTarget ? endTracker.center : dragPoint
    readonly property bool dragging: gesture === PointingHand.Drag
    property real press: 0
    property real travel: 0

    function replay() {
        motion.stop();
        press = 0;
        travel = 0;
        motion.running = visible;
    }

    anchors.fill: parent
    z: Theme.handZ
    visible: target ? startTracker.showing : point.x >= 0
    onVisibleChanged: replay()
    onTargetChanged: replay()
    onPointChanged: replay()
    onGestureChanged: replay()
    Component.onCompleted: replay()

    ItemTracker { id: startTracker; target: hand.target; space: hand }
    ItemTracker { id: endTracker; target: hand.dragTarget; space: hand }

    SequentialAnimation {
        id: motion
        loops: 10

        NumberAnimation { target: hand; property: "press"; to: 1; duration: 420; easing.type: Easing.InOutQuad }
        NumberAnimation { target: hand; property: "travel"; to: 1; duration: hand.dragging ? 1300 : 200; easing.type: Easing.InOutQuad }
        NumberAnimation { target: hand; property: "press"; to: 0; duration: 420; easing.type: Easing.InOutQuad }
        NumberAnimation { target: hand; property: "travel"; to: 0; duration: 400; easing.type: Easing.InOutQuad }
    }
    Item {
        id: fingertip

        // Near the right or bottom edge the hand comes from the other side, so that it stays on screen.
        readonly property int sideX: Math.max(hand.start.x, hand.end.x) > hand.width - 200 ? -1 : 1
        readonly property int sideY: Math.max(hand.start.y, hand.end.y) > hand.height - 240 ? -1 : 1

        objectName: "fingertip"
        x: hand.start.x + (hand.dragging ? hand.travel * (hand.end.x - hand.start.x) : 0)
        y: hand.start.y + (hand.dragging ? hand.travel * (hand.end.y - hand.start.y) : 0)
        transform: Scale { xScale: fingertip.sideX; yScale: fingertip.sideY }

        Rectangle {
            anchors.centerIn: parent
            width: 140
            height: 140
            radius: 70
            visible: hand.gesture !== PointingHand.Point
            color: Qt.alpha(Theme.reward, 0.35)
            border.color: Theme.reward
            border.width: 10
            opacity: hand.press
            scale: 0.4 + 0.6 * hand.press
        }
        Picture {
            // The fingertip is drawn at (44, 14) of the 240 px picture.
            x: -44 + 14 * (1 - hand.press)
            y: -14 + 28 * (1 - hand.press)
            width: 240
            height: 240
            source: "ui/art/hand"
        }
    }
}
