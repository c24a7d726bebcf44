import QtQuick
import QtQuick.Layouts
import Solvira.Avatar
import Solvira.Engine
import Solvira.Ui

// One choice, shown being worn.
ChoiceButton {
    id: tile

    // `{phrase, outfit}`
    required property var choice
    property alias framing: figure.framing

    horizontalPadding: 6
    topPadding: 14
    bottomPadding: 6 + Theme.lip
    Accessible.name: caption.text

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 208
        implicitHeight: 208
        radius: Theme.radiusSmall
        color: "#A5D6EA"

        AvatarFigure {
            id: figure
            anchors.fill: parent
            framing: AvatarFigure.Portrait

            Binding on outfit { when: tile.choice !== undefined; value: tile.choice?.outfit; restoreMode: Binding.RestoreNone }
        }
    }
    CaptionText {
        id: caption
        text: Tr.text(tile.choice?.phrase ?? "")
        centered: true
        color: Theme.ink
    }
}
