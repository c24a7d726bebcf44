import QtQuick
import Solvira.Engine

Scene {
    id: scene

    property var contacts: []

    WorldView {
        objectName: "view"
        anchors.fill: parent
        sortingLayers: ["Floor", "Characters"]

        WorldItem {
            objectName: "walker"
            worldPosition: Qt.point(-3, 0)
            worldSize: Qt.size(1, 2)
            pivot: Qt.point(0.5, 1)
            sortingLayer: "Characters"
            sortingOrder: -50
            Collider {
                motion: Collider.Carried
                radius: 0.3
                onEntered: other => scene.contacts.push("+" + other.tag)
                onExited: other => scene.contacts.push("-" + other.tag)
            }
        }
        WorldItem {
            objectName: "shelf"
            worldPosition: Qt.point(2, 0)
            sortingLayer: "Floor"
            sortingOrder: 50
            Collider { tag: "Estante"; trigger: true; size: Qt.size(2, 2) }
        }
        WorldItem {
            worldPosition: Qt.point(0, 8)
            Collider { id: pin; radius: 0.1 }
        }
        WorldItem {
            objectName: "weight"
            worldPosition: Qt.point(2, 8)
            Collider { id: weight; motion: Collider.Simulated; radius: 0.2; damping: 2 }
            HingeJoint { body: weight; connectedBody: pin; anchor: Qt.point(-2, 0) }
        }
    }

    StateAnimator {
        id: cat
        current: "idle"
        parameters: ({ walking: false })
        AnimationState { name: "eat"; duration: 1; next: "idle"; onEnded: scene.contacts.push("ate") }
        AnimationRule { to: "eat"; trigger: "fed" }
        AnimationRule { from: "idle"; to: "walk"; when: cat.parameters.walking }
    }
}
