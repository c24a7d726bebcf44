import QtQuick
import Solvira.Training
import Solvira.Ui

// Opens the panel of a coin-paid action. A badge tells how many uses are left, when they are limited.
IconButton {
    id: button

    required property MoedasHandler handler

    enabled: handler.usesLeft !== 0
    onClicked: handler.open()

    CountBadge {
        visible: count >= 0
        count: button.handler.usesLeft
    }
}
