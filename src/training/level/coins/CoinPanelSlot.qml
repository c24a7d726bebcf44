pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Training
import Solvira.Ui

// A CoinPanel over the whole of its parent while its handler is shown. The panel's file is read when it is first
// asked for, so that a scene that offers a purchase sets up none of the panel's types when it loads.
Lazy {
    id: slot

    required property MoedasHandler handler
    // The panel's objectName, which names its buttons.
    required property string name
    property string titlePhrase
    property string phrase
    // Empty for the panel's own coin.
    property string picture

    anchors.fill: parent
    active: handler.shown
    source: Qt.resolvedUrl("CoinPanel.qml")
    properties: {
        const chosen = { objectName: slot.name, handler: slot.handler, titlePhrase: slot.titlePhrase, phrase: slot.phrase };
        if (slot.picture)
            chosen.picture = slot.picture;
        return chosen;
    }
}
