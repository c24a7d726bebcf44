import QtQuick
import Solvira.Ui

// An action that cannot be undone.
WideButton {
    accent: Theme.danger
}
