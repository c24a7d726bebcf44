import QtQuick
import Solvira.Ui

// An amount of a resource that was just won.
Surface {
    id: icon

    // `picture`, `phrase` and `quantity`.
    required property var drop

    implicitWidth: 212
    implicitHeight: column.implicitHeight + 2 * Theme.gapSmall

    NumberAnimation on scale { from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width

        Emblem { anchors.horizontalCenter: parent.horizontalCenter; picture: icon.drop.picture; size: 150 }
        HeadingText { width: parent.width; text: icon.drop.quantity + "x"; centered: true }
        CaptionText { width: parent.width; phrase: icon.drop.phrase; centered: true }
    }
}
