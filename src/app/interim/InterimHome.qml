pragma ComponentBehavior: Bound
import QtQuick
import Solvira.App
import Solvira.Core
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// A plain list of places, until the hub exists.
Scene {
    InterimFlow { id: flow }
    DesafioDiarioHost { showNotification: true }
    NotificationPermission {}
    MostrarDesafioCompleto { onPainelDesafios: challenges.visible = true }
    Page {
        title: "Solvira"
        canGoBack: false
        actions: [
            PrimaryButton {
                objectName: "openChallenges"
                phrase: "Desafios/Titulo"
                onClicked: challenges.visible = true
            },
            SecondaryButton {
                objectName: "openOptions"
                phrase: "Opcoes/Titulo"
                compact: true
                onClicked: options.visible = true
            }
        ]

        ScrollView {
            anchors.fill: parent

            Repeater {
                model: flow.places

                SecondaryButton {
                    required property string modelData

                    objectName: "open" + modelData
                    text: modelData
                    compact: true
                    onClicked: flow.open(modelData)
                }
            }
        }
    }
    ChallengePanel { id: challenges; visible: false; onClosed: visible = false }
    OptionsPanel {
        id: options
        visible: false
        sections: ReminderSettings {}
        onBack: visible = false
    }
    MoodQuestion { id: mood }
    RatePopup { held: mood.showing }
}
