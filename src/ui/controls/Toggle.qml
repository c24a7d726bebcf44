import QtQuick
import QtQuick.Layouts
import Solvira.Ui

// A labelled on/off switch; the whole row is the touch target.
ButtonBase {
    id: toggle

    property string glyph

    Layout.fillWidth: true
    checkable: true
    leftPadding: glyph ? Theme.iconSize + 24 : 0
    rightPadding: track.width + 24
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    contentItem: BodyText {
        text: toggle.text
        font.bold: true
    }

    Emblem {
        anchors.verticalCenter: parent.verticalCenter
        glyph: toggle.glyph
        color: Theme.primary
    }
    Rectangle {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 184
        height: 104
        radius: height / 2
        color: toggle.checked ? Theme.primary : Theme.sand
        border.color: toggle.checked ? Theme.primary : Theme.inkSoft
        border.width: Theme.stroke
        opacity: toggle.enabled ? 1 : 0.5

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }

        Surface {
            x: toggle.checked ? track.width - width - y : y
            y: 12
            width: 80
            height: 80
            radius: 40
            elevation: 4

            Behavior on x {
                NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad }
            }

            Icon {
                anchors.centerIn: parent
                glyph: toggle.checked ? "check" : "close"
                size: 56
                color: toggle.checked ? Theme.primary : Theme.inkSoft
            }
        }
    }
}
