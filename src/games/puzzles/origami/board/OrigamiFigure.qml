pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Origami
import Solvira.Ui

// A figure on its card. When it is collected it spins away in a burst of its own colour.
WorldItem {
    id: card

    required property Origami figure
    property bool dimmed: false
    // The card loses its white while the board takes no chains.
    property bool locked: false
    property real arrival
    property real departure: 0

    objectName: "figure_" + figure.slot
    visible: figure.slot > 0
    worldPosition: figure.position
    sortingLayer: "figures"
    sortingOrder: figure.collected ? 1 : 0
    opacity: dimmed ? 0.3 : 1
    Accessible.role: Accessible.Graphic
    Accessible.name: visible ? Tr.text("Jogos/Origami/Formas/" + figure.shape) + ", " + Tr.text("Jogos/Origami/Cores/" + figure.colour) : ""

    NumberAnimation on arrival { running: card.visible; from: 0; to: 1; duration: Theme.quick }
    states: State {
        name: "OrigamiAnim"
        when: card.figure.collected

        PropertyChanges { card.departure: 1 }
    }
    transitions: Transition {
        to: "OrigamiAnim"

        NumberAnimation { property: "departure"; duration: 680 }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 7
        radius: Theme.radiusSmall
        color: card.figure.chained || card.figure.collected ? "#FFE9A6" : card.locked ? Theme.sand : Theme.card
        border.color: card.figure.chained ? Theme.primary : Theme.line
        border.width: card.figure.chained ? 8 : 2
        opacity: card.arrival * (1 - card.departure)
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 14
        source: card.visible ? "origami/art/figures/" + card.figure.shape + "-" + card.figure.colour : ""
        scale: card.arrival * (1 - card.departure * card.departure)
        rotation: 120 * card.departure * card.departure
    }
    Lazy {
        anchors.centerIn: parent
        active: card.figure.collected && card.visible
        sourceComponent: Burst {
            count: 10
            colors: [card.figure.burstColor]
            Component.onCompleted: play()
        }
    }
}
