import QtQuick
import Solvira.Ui

// A rounded face over a soft shadow.
ShadedFace {
    radius: Theme.radius
    color: Theme.card
    elevation: 12
    shadowColor: Theme.shadow
}
