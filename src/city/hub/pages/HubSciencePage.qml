import QtQuick
import Solvira.Hub
import Solvira.Training

// The science behind the training, in the hub's place.
SciencePage {
    required property HubManager hub

    anchors.fill: parent
    onBack: hub.MostrarHub()
}
