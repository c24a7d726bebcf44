import QtQuick
import Solvira.Ui

// A button with no look of its own, for pictures.
ButtonBase {
    id: area

    default property alias content: holder.data
    required property string label

    text: label

    Item {
        id: holder
        anchors.fill: parent
        scale: area.down ? 0.95 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad }
        }
    }
}
