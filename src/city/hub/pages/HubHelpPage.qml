import QtQuick
import Solvira.Core
import Solvira.Hub

// The questions and answers, in the hub's place.
FaqPanel {
    required property HubManager hub

    anchors.fill: parent
    onBack: hub.MostrarHub()
}
