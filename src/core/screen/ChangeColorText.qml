import QtQuick
import Solvira.Ui

// A word on a dark ground that is its own button, and lights up under the pointer.
TapArea {
    id: button

    implicitWidth: Math.max(Theme.touchSize, iniciarText.implicitWidth)
    hoverEnabled: true

    TitleText {
        id: iniciarText
        anchors.centerIn: parent
        text: button.label
        color: button.hovered || button.down ? "#FF2D00" : "white"
    }
}
