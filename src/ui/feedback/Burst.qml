pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Ui

// A short shower of particles. They exist only while it plays.
Item {
    id: burst

    enum Kind { Sparkles, Confetti }

    property int kind: Burst.Sparkles
    property int count: confetti ? 70 : 18
    readonly property bool confetti: kind === Burst.Confetti
    readonly property bool playing: run.running
    property var colors: ["#F6C453", "#DD7F55", "#4FB0AE", "#F2A3A0", "#6FB26B", "#A283CF", "#5B93D3"]
    property real progress: 0

    function play() {
        run.restart();
    }

    implicitWidth: 400
    implicitHeight: 400

    NumberAnimation { id: run; target: burst; property: "progress"; from: 0; to: 1; duration: burst.confetti ? 3200 : 900 }

    Repeater {
        model: burst.playing ? burst.count : 0

        Rectangle {
            required property int index
            // Multiples of irrational numbers scatter evenly and draw nothing from the game's random source.
            readonly property real across: index * 0.618034 % 1
            readonly property real pace: index * 0.414214 % 1
            readonly property real reach: (1 - Math.pow(1 - burst.progress, 3)) * (0.25 + 0.25 * pace)
            readonly property real centreX: burst.confetti ? across + 0.03 * Math.sin(index + 12 * burst.progress) : 0.5 + reach * Math.cos(2 * Math.PI * across)
            readonly property real centreY: burst.confetti ? burst.progress * (1.1 + index % 5 * 0.12) - 0.5 * pace - 0.02 : 0.5 + reach * Math.sin(2 * Math.PI * across)

            x: centreX * burst.width - width / 2
            y: centreY * burst.height - height / 2
            width: 20 + index % 3 * 8
            height: burst.confetti ? 20 : width
            radius: index % 3 === 0 ? 10 : 4
            color: burst.colors[index % burst.colors.length]
            rotation: 360 * (across + burst.progress * (4 * pace - 2))
            opacity: Math.min(1, 4 * (1 - burst.progress))
            visible: centreY > 0 && centreY < 1
            antialiasing: true
        }
    }
}
