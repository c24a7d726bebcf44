import QtQuick
import Solvira.Training
import Solvira.Ui

// The game clock as minutes and seconds; a countdown also drains a ring. A game with a timer of its own sets the rest.
Surface {
    id: clock

    property TempoRelogio relogio
    property string text: relogio ? relogio.timerTxt : ""
    property bool countsDown: relogio !== null && relogio.countsDown
    property real remaining: relogio ? relogio.barraTempo : 1
    readonly property color tone: countsDown && remaining < 0.2 ? Theme.danger : Theme.primary

    objectName: "gameClock"
    implicitWidth: 300
    implicitHeight: 112
    radius: height / 2
    color: Theme.paper
    elevation: 8

    // The game clock wakes the world for the seconds and the ring only while they are on the screen.
    Binding {
        when: clock.relogio !== null
        target: clock.relogio
        property: "shown"
        value: clock.visible
    }

    ProgressRing {
        anchors.centerIn: icon
        width: 92
        height: 92
        visible: clock.countsDown
        // In steps too small to see, so that the ring is not drawn anew in every frame.
        value: Math.ceil(clock.remaining * 120) / 120
        color: clock.tone
        thickness: 14
    }
    Icon {
        id: icon
        x: 58 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        glyph: clock.countsDown ? "hourglass_empty" : "timer"
        size: clock.countsDown ? 48 : 68
        color: clock.tone
    }
    BodyText {
        x: 116
        anchors.verticalCenter: parent.verticalCenter
        text: clock.text
        font.bold: true
    }
}
