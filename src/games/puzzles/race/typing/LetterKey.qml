import QtQuick
import Solvira.Ui

// The gaps between the faces belong to the keys, so that no touch falls between two.
ButtonBase {
    id: key

    width: 107
    height: 154

    ButtonFace {
        id: face
        anchors.fill: parent
        anchors.margins: 4
        radius: Theme.radiusSmall
        color: key.down ? Theme.primarySoft : key.enabled ? Theme.card : Theme.paper
        edgeColor: Theme.line
        edgeWidth: 3
        down: key.down
    }
    TitleText {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: face.sink - 8
        text: key.text
        color: key.enabled ? Theme.ink : Theme.inkSoft
    }
}
