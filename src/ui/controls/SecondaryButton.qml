import QtQuick
import Solvira.Ui

// An action beside or below the main one.
WideButton {
    faceColor: Theme.card
    edgeColor: accent
    edgeWidth: Theme.stroke
    textColor: accent
}
