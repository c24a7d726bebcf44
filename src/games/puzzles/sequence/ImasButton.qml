import QtQuick
import Solvira.Engine
import Solvira.Ui

// An instrument magnet. Lit, it grows, wobbles, glows and gives off notes, so that it can be followed without sound.
TapArea {
    id: magnet

    required property string instrument
    property bool lit: false

    label: Tr.text("Jogos/Imas/Instrumentos/" + instrument)
    silent: true
    // The glow goes under the neighbours, so that their names stay readable.
    z: lit ? -1 : 0

    Picture {
        anchors.centerIn: face
        width: face.width * 1.6
        visible: magnet.lit
        source: "sequence/art/glow"
    }
    Picture {
        id: face
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, parent.height - 60)
        source: "sequence/art/" + magnet.instrument
        scale: magnet.lit ? 1.14 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }
        SequentialAnimation on rotation {
            running: magnet.lit
            loops: Animation.Infinite
            onStopped: face.rotation = 0

            NumberAnimation { to: 10; duration: 300; easing.type: Easing.InOutSine }
            NumberAnimation { to: -10; duration: 300; easing.type: Easing.InOutSine }
        }
    }
    Rectangle {
        anchors.fill: name
        anchors.leftMargin: -16
        anchors.rightMargin: -16
        radius: Theme.gapSmall
        color: magnet.lit ? Theme.reward : Theme.card
    }
    CaptionText {
        id: name
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: face.bottom
        text: magnet.label
        color: Theme.ink
        font.bold: true
    }
}
