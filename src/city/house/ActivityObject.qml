import QtQuick
import Solvira.Engine
import Solvira.House
import Solvira.Strip
import Solvira.Ui

// An object that stands for an activity. It sparkles and wobbles now and then, and a tap describes it.
WorldItem {
    id: object

    // Names its picture and its phrases.
    required property string name
    readonly property string picture: "house/art/" + name.toLowerCase()
    readonly property string phrases: "Casa/Objetos/" + name
    property alias keyID: script.keyID
    readonly property alias place: place

    // With the object when its description opens, and null when it closes.
    signal describing(var described)

    function enter() {
        close();
        place.clickAnimado();
    }
    function close() {
        script.descricaoGame = false;
    }

    width: look.implicitWidth
    height: look.implicitHeight
    pivot: Qt.point(0.5, 1)
    sortingLayer: "Characters"
    sortingOrder: -worldPosition.y

    KeyObj2 { id: script; cima: object.worldPosition.y > -1; onDescricaoGameChanged: object.describing(descricaoGame ? object : null) }
    ChangeLevel { id: place }
    Jiggler { id: jiggler; enabled: script.highlighted }
    Timer { interval: 1260; running: script.highlighted; onTriggered: script.fechou() }
    TapArea {
        objectName: "object" + object.name
        anchors.fill: parent
        label: Tr.text(object.phrases + "/Nome")
        silent: true
        onClicked: script.press()

        Picture {
            id: look
            source: object.picture
            transformOrigin: Item.Bottom
            scale: 1 + 0.2 * jiggler.wave
        }
        Picture {
            anchors.right: parent.right
            visible: script.highlighted
            source: "house/art/sparkle"
        }
    }
}
