import QtQuick
import Solvira.Ui

// The one obvious action of a screen.
WideButton {
    accent: Theme.primary
}
