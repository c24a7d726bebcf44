import QtQuick
import Solvira.Ui

// The title of a screen or popup.
BodyText {
    centered: true
    font.pixelSize: Theme.titleSize
    font.bold: true
}
