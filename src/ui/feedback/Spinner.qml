import QtQuick
import Solvira.Engine
import Solvira.Ui

// Says that something is under way. It turns only while it is visible.
ProgressRing {
    id: spinner

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    value: 0.3
    Accessible.name: Tr.text("Ui/Carregando")

    NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1400; loops: Animation.Infinite }
}
