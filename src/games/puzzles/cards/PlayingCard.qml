pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine

// A card with one to five suit symbols. Give it a width.
Picture {
    id: card

    property var naipes: []
    property bool allBlack: false

    readonly property var suits: ["cards/art/hearts", "cards/art/diamonds", "cards/art/clubs", "cards/art/spades"]
    readonly property var coresCarta: ["#B42323", "#B85C00", "#1F6B3A", "#12488F"]
    // For each number of symbols: their size and where their middles lie, as shares of the card's width and height.
    readonly property var slots: [
        { size: 0.7, x: [0.5], y: [0.5] },
        { size: 0.52, x: [0.5, 0.5], y: [0.29, 0.71] },
        { size: 0.39, x: [0.5, 0.29, 0.71], y: [0.3, 0.68, 0.68] },
        { size: 0.39, x: [0.29, 0.71, 0.29, 0.71], y: [0.3, 0.3, 0.7, 0.7] },
        { size: 0.35, x: [0.27, 0.73, 0.5, 0.27, 0.73], y: [0.22, 0.22, 0.5, 0.78, 0.78] }
    ][Math.max(naipes.length - 1, 0)]

    height: width * 1.3
    source: "cards/art/card"

    Repeater {
        model: card.naipes.length

        Picture {
            required property int index

            x: card.width * card.slots.x[index] - width / 2
            y: card.height * card.slots.y[index] - height / 2
            width: card.width * card.slots.size
            height: width
            source: card.suits[card.naipes[index]]
            tint: card.allBlack ? "#1B1E3A" : card.coresCarta[card.naipes[index]]
        }
    }
}
