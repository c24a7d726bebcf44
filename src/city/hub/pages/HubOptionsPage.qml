import QtQuick
import Solvira.Core
import Solvira.Hub
import Solvira.Training
import Solvira.Ui

// The options, in the hub's place.
OptionsPanel {
    required property HubManager hub

    anchors.fill: parent
    onBack: hub.MostrarHub()
    sections: [
        ReminderSettings {},
        Card { MoodToggle {} }
    ]
}
