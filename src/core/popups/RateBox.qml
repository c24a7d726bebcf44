pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The box of a RatePopup, made only while it shows.
ModalPopup {
    id: box

    required property AvaliarAppPopup script

    objectName: "ratePopup"
    shown: true
    titlePhrase: "Avaliar/Titulo"
    onDismissed: box.script.dismiss()
    buttons: [
        PrimaryButton { objectName: "rateButton"; phrase: "Avaliar/Botao"; glyph: "star"; onClicked: box.script.AvaliarApp() },
        SecondaryButton { objectName: "rateLaterButton"; phrase: "Acoes/AgoraNao"; onClicked: box.script.dismiss() }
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
