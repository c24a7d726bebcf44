import QtQuick
import Solvira.Ui

// The smallest text allowed, for labels and details.
BodyText {
    color: Theme.inkSoft
    font.pixelSize: Theme.captionSize
}
