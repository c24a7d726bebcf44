import QtQuick
import Solvira.Garden
import Solvira.Ui

// The four walking buttons, as a cross.
Item {
    id: pad

    required property WalkAxes axes
    // A WalkAxes.Direction, and the spot on that button for the pointing hand.
    property int pointed: WalkAxes.None
    readonly property Item pointedSpot: [leftKey.handSpot, rightKey.handSpot, upKey.handSpot, downKey.handSpot][pointed] ?? null

    implicitWidth: 3 * upKey.width + 2 * Theme.gapSmall
    implicitHeight: 2 * upKey.height + Theme.gapSmall

    WalkButton {
        id: upKey
        objectName: "walkUp"
        anchors.horizontalCenter: parent.horizontalCenter
        axes: pad.axes
        direction: WalkAxes.Up
        phrase: "Jogos/Jardim/Cima"
    }
    WalkButton {
        id: leftKey
        objectName: "walkLeft"
        anchors.verticalCenter: parent.verticalCenter
        axes: pad.axes
        direction: WalkAxes.Left
        phrase: "Jogos/Jardim/Esquerda"
    }
    WalkButton {
        id: rightKey
        objectName: "walkRight"
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        axes: pad.axes
        direction: WalkAxes.Right
        phrase: "Jogos/Jardim/Direita"
    }
    WalkButton {
        id: downKey
        objectName: "walkDown"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        axes: pad.axes
        direction: WalkAxes.Down
        phrase: "Jogos/Jardim/Baixo"
    }
}
