import QtQuick
import Solvira.Core
import Solvira.Ui

// A field for a day/month/year date, which types the slashes for the player.
TextField {
    inputMethodHints: Qt.ImhDigitsOnly
    onActiveFocusChanged: mask.prevLength = length
    onEdited: text = mask.format(text)

    BirthDateFormat { id: mask }
}
