pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Ui

// A rating. When `animated`, the earned stars pop in one after another each time it appears or changes.
Row {
    id: stars

    property int count: 0
    property int total: 3
    property int size: 96
    property bool animated: false

    signal starShown(int index)

    spacing: size / 10
    Accessible.role: Accessible.Indicator
    Accessible.name: Tr.text("Ui/Estrelas").arg(count).arg(total)

    Repeater {
        model: stars.total

        Picture {
            id: slot

            required property int index
            readonly property bool earned: index < stars.count

            width: stars.size
            height: stars.size
            source: earned && !stars.animated ? "ui/art/star-full" : "ui/art/star-empty"

            Lazy {
                anchors.fill: parent
                active: slot.earned && stars.animated && stars.visible
                sourceComponent: Picture {
                    id: star
                    source: "ui/art/star-full"
                    scale: 0

                    SequentialAnimation {
                        running: true

                        PauseAnimation { duration: Theme.gentle + slot.index * 420 }
                        ScriptAction { script: stars.starShown(slot.index) }
                        NumberAnimation { target: star; property: "scale"; to: 1; duration: 420; easing.type: Easing.OutBack; easing.overshoot: 3 }
                    }
                }
            }
        }
    }
}
