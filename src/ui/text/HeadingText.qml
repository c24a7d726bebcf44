import QtQuick
import Solvira.Ui

// The heading of a card or section.
BodyText {
    font.pixelSize: Theme.headingSize
    font.bold: true
}
