pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// The box of an EventAnnouncement, made only while it shows.
ModalPopup {
    id: box

    required property PopupEventoAreaZen script
    required property IrParaAreaZenButton entrance

    shown: true
    titlePhrase: "AreaZen/Anuncio/Titulo"
    onDismissed: box.script.festaJuninaPopup = false
    buttons: [
        PrimaryButton { objectName: "eventVisit"; phrase: "AreaZen/Anuncio/Visitar"; onClicked: box.entrance.IrParaHubOuQuintal() },
        SecondaryButton { objectName: "eventLater"; phrase: "Acoes/AgoraNao"; compact: true; onClicked: box.script.festaJuninaPopup = false }
    ]

    Picture { Layout.fillWidth: true; Layout.preferredHeight: 520; source: "zen/art/banner-festa" }
    BodyText { phrase: "AreaZen/Anuncio/Texto"; centered: true }
}
