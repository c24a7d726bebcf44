pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// A score's bar, with a star and a label at the place of the record.
Item {
    id: view

    property real pontuacao
    property int recorde
    property real estrelaRecorde
    property real maximum: 1
    property alias accent: bar.accent

    Layout.fillWidth: true
    implicitHeight: recorde > 0 ? marks.implicitHeight : bar.height + 2 * bar.y

    ProgressBar {
        id: bar
        y: Theme.gapSmall
        width: view.width
        value: view.pontuacao / view.maximum
    }
    // Made once there is a record to mark.
    Lazy {
        id: marks
        width: view.width
        active: view.recorde > 0
        sourceComponent: Item {
            implicitHeight: label.y + label.implicitHeight

            Picture {
                id: star
                x: Math.max(0, Math.min(view.width * view.estrelaRecorde / view.maximum - width / 2, view.width - width))
                width: 80
                height: 80
                source: "ui/art/star-full"
            }
            CaptionText {
                id: label
                x: Math.max(0, Math.min(star.x + (star.width - width) / 2, view.width - width))
                y: star.height
                text: Tr.text("Relatorio/Recorde") + "\n" + view.recorde
                centered: true
                lineHeight: 0.7
            }
        }
    }
}
