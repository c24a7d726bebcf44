import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// A box to tick, with its label; the whole row is the touch target.
ButtonBase {
    id: control

    Layout.fillWidth: true
    checkable: true
    leftPadding: box.width + Theme.gap
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    contentItem: BodyText { text: control.text }

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 92
        height: 92
        radius: Theme.radiusSmall
        color: control.checked ? Theme.primary : control.down ? Theme.primarySoft : Theme.card
        border.color: Theme.primary
        border.width: 6
        opacity: control.enabled ? 1 : 0.5

        Icon {
            anchors.centerIn: parent
            visible: control.checked
            glyph: "check"
            color: Theme.card
        }
    }
}
