import QtQuick
import Solvira.Ui

// An action that earns or spends coins.
WideButton {
    accent: Theme.reward
    edgeColor: "#C98E1B"
    textColor: Theme.ink
}
