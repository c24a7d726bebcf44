import QtQuick
import Solvira.Engine
import Solvira.Origami

// One link of the rope. It reaches back, along its own x axis, to the node or pin that it hangs from.
WorldItem {
    id: node

    worldSize: Qt.size(script.length, 0.08)
    sortingLayer: "rope"

    Collider {
        id: link
        motion: Collider.Simulated
        radius: script.length / 2
        trigger: true
        damping: 4
        onEntered: other => script.touch(other)
    }
    HingeJoint { id: behind; body: link; anchor: Qt.point(-script.length, 0) }
    HingeJoint { id: ahead; body: link }
    NodesScript { id: script; toPrevious: behind; toPin: ahead }

    Rectangle {
        x: -(node.width + node.height) / 2
        width: node.width + node.height
        height: node.height
        radius: height / 2
        color: "#6E452C"
        antialiasing: true

        Rectangle {
            anchors.centerIn: parent
            width: node.width * 0.4
            height: node.height * 0.35
            radius: height / 2
            color: "#FBE8C8"
            antialiasing: true
        }
    }
}
