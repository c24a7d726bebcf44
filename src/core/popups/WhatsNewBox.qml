pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The box of a WhatsNewPopup, made only while it shows.
ModalPopup {
    id: box

    required property ChangelogData changelog

    objectName: "whatsNewPopup"
    shown: true
    titlePhrase: "Novidades/Titulo"
    onDismissed: box.changelog.close()
    buttons: [
        RowLayout {
            IconButton { objectName: "previousNewsButton"; phrase: "Acoes/Anterior"; glyph: "arrow_back"; Layout.preferredWidth: 280; onClicked: box.changelog.PreviousChangelog() }
            HeadingText { objectName: "newsCounter"; text: box.changelog.textGl; centered: true }
            IconButton { objectName: "nextNewsButton"; phrase: "Acoes/Proximo"; glyph: "arrow_forward"; Layout.preferredWidth: 280; onClicked: box.changelog.NextChangelog() }
        },
        PrimaryButton { objectName: "closeNewsButton"; phrase: "Acoes/Fechar"; onClicked: box.changelog.close() }
    ]

    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 480
        source: box.changelog.picture
    }
    HeadingText {
        phrase: box.changelog.title
        centered: true
    }
    BodyText {
        // Room for three lines on every page keeps the buttons from moving under the finger.
        Layout.minimumHeight: 240
        phrase: box.changelog.text
        centered: true
    }
}
