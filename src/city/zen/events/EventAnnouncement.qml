pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// Tells the player that an event has begun.
Lazy {
    id: announcement

    property alias held: script.held
    readonly property bool shown: script.festaJuninaPopup

    anchors.fill: parent
    z: Theme.popupZ
    active: shown
    sourceComponent: ModalPopup {
        shown: true
        titlePhrase: "AreaZen/Anuncio/Titulo"
        onDismissed: script.festaJuninaPopup = false
        buttons: [
            PrimaryButton { objectName: "eventVisit"; phrase: "AreaZen/Anuncio/Visitar"; onClicked: entrance.IrParaHubOuQuintal() },
            SecondaryButton { objectName: "eventLater"; phrase: "Acoes/AgoraNao"; compact: true; onClicked: script.festaJuninaPopup = false }
        ]

        Picture { Layout.fillWidth: true; Layout.preferredHeight: 520; source: "zen/art/banner-festa" }
        BodyText { phrase: "AreaZen/Anuncio/Texto"; centered: true }
    }

    PopupEventoAreaZen { id: script }
    IrParaAreaZenButton { id: entrance }
}
