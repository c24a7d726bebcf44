import QtQuick
import Solvira.Engine
import Solvira.Strip
import Solvira.Ui

// One screen's width of the town: a building that leads somewhere, and the pavement before it. Children stand in front.
Item {
    id: place

    // Names its picture and its phrases.
    required property string name
    // From -1, the house.
    required property int number
    required property BotoesCanvas strip
    required property bool night
    required property bool christmas
    property bool interactive: true
    readonly property alias button: button
    readonly property alias door: door

    signal entered

    function enter() {
        entered();
        button.clickAnimado();
    }

    x: (number + 1) * width - strip.scrolled
    width: 1080
    height: 1300
    visible: Math.abs(x) < width

    ChangeLevel { id: button }
    Picture { source: "strip/art/" + place.name.toLowerCase() }
    Picture { x: 60; y: 70; visible: place.christmas; source: "strip/art/christmas" }
    TapArea {
        id: door
        objectName: "Predio" + place.name
        x: 200
        y: 300
        width: 680
        height: 600
        enabled: place.interactive
        label: Tr.text("Cidade/" + place.name + "/Nome")
        onClicked: place.enter()

        Emblem { anchors.right: parent.right; visible: button.bloqueadoObj; picture: "ui/art/lock"; size: 150 }
    }
    Picture { x: 850; y: 430; z: 1; source: place.night ? "strip/art/lamp-night" : "strip/art/lamp-day" }
}
