pragma ComponentBehavior: Bound
import QtQuick
import Solvira.App
import Solvira.Engine
import Solvira.Ui

// A plain list of places, until the hub exists.
Scene {
    InterimFlow { id: flow }
    Page {
        title: "Solvira"
        canGoBack: false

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
}
