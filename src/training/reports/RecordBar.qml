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
    implicitHeight: recorde > 0 ? label.y + label.implicitHeight : bar.height + 2 * bar.y

    ProgressBar {
        id: bar
        y: Theme.gapSmall
        width: view.width
        value: view.pontuacao / view.maximum
    }
    Picture {
        id: star
        x: Math.max(0, Math.min(view.width * view.estrelaRecorde / view.maximum - width / 2, view.width - width))
        width: 80
        height: 80
        visible: view.recorde > 0
        source: "ui/art/star-full"
    }
    CaptionText {
        id: label
        x: Math.max(0, Math.min(star.x + (star.width - width) / 2, view.width - width))
        y: star.height
        visible: star.visible
        text: Tr.text("Relatorio/Recorde") + "\n" + view.recorde
        centered: true
        lineHeight: 0.7
    }
}
