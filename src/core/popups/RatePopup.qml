pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The invitation to rate the app. It waits while `held`, so that it never lands on another popup.
Item {
    id: root

    property bool held: false
    readonly property bool shown: script.asking && !held

    anchors.fill: parent
    z: Theme.popupZ

    AvaliarAppPopup { id: script }
    Lazy {
        anchors.fill: parent
        active: root.shown
        sourceComponent: ModalPopup {
            objectName: "ratePopup"
            shown: true
            titlePhrase: "Avaliar/Titulo"
            onDismissed: script.dismiss()
            buttons: [
                PrimaryButton { objectName: "rateButton"; phrase: "Avaliar/Botao"; glyph: "star"; onClicked: script.AvaliarApp() },
                SecondaryButton { objectName: "rateLaterButton"; phrase: "Acoes/AgoraNao"; onClicked: script.dismiss() }
            ]

            Picture {
                Layout.fillWidth: true
                Layout.preferredHeight: 400
                source: "core/art/rate"
            }
            BodyText {
                phrase: "Avaliar/Texto"
                centered: true
            }
        }
    }
}
