pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Avatar
import Solvira.Ui

// The open tab's items between two arrows. The tiles are named "item_<index>".
Item {
    id: shelf

    property var choices: []
    property int currentIndex
    property int framing
    readonly property alias forwardArrow: forward
    readonly property int pitch: 248
    readonly property int tilesInView: 3

    signal activated(int index)
    signal scrolled

    function revealCurrent() {
        view.contentX = pitch * Math.max(0, Math.min(currentIndex - 1, choices.length - tilesInView));
    }

    component Arrow: IconButton {
        id: arrow

        property bool forward

        anchors.verticalCenter: parent.verticalCenter
        width: 152
        height: 200
        horizontalPadding: 4
        glyph: forward ? "chevron_right" : "chevron_left"
        phrase: forward ? "Avatar/Mais" : "Avatar/Antes"
    }

    height: 346

    Flickable {
        id: view
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(contentWidth, shelf.tilesInView * shelf.pitch)
        height: parent.height
        contentWidth: shelf.choices.length * shelf.pitch
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Repeater {
            model: shelf.choices.length

            LookTile {
                required property int index

                objectName: "item_" + index
                x: index * shelf.pitch + 2
                y: 14
                width: shelf.pitch - 10
                height: shelf.height - y
                choice: shelf.choices[index]
                framing: shelf.framing
                selected: index === shelf.currentIndex
                onClicked: shelf.activated(index)
            }
        }
    }
    Arrow {
        id: back
        objectName: "setaEsquerda"
        x: 12
        visible: shelf.choices.length > shelf.tilesInView
        enabled: !view.atXBeginning
        onClicked: shelf.scrolled()

        SetasScrollRect { rectTransform: view; passo: shelf.pitch; esquerda: true; clicou: back.down }
    }
    Arrow {
        id: forward
        objectName: "setaDireita"
        x: shelf.width - width - 12
        forward: true
        visible: back.visible
        enabled: !view.atXEnd
        onClicked: shelf.scrolled()

        SetasScrollRect { rectTransform: view; passo: shelf.pitch; direita: true; clicou: forward.down }
    }
}
