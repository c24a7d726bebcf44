import QtQuick
import Solvira.Training

// What a locked place costs, and the way to buy it.
CoinPanel {
    anchors.fill: parent
}
