import QtQuick
import Solvira.Ui

// A card in the town square, above the page's actions.
Page {
    default property alias cardContent: card.content

    background: "daily/art/praca"
    canGoBack: false
    content: Card {
        id: card
        anchors.centerIn: parent
        width: parent.width
        radius: Theme.radiusLarge
        color: Theme.paper
        padding: 36
    }
}
