import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The release notes, page by page. It waits while `held`, so that it never lands on another popup.
ModalPopup {
    id: popup

    required property ChangelogData changelog
    property bool held: false

    objectName: "whatsNewPopup"
    shown: changelog.popupChangeLog && !held
    titlePhrase: "Novidades/Titulo"
    onDismissed: changelog.close()
    buttons: [
        RowLayout {
            IconButton { objectName: "previousNewsButton"; phrase: "Acoes/Anterior"; glyph: "arrow_back"; Layout.preferredWidth: 280; onClicked: popup.changelog.PreviousChangelog() }
            HeadingText { objectName: "newsCounter"; text: popup.changelog.textGl; centered: true }
            IconButton { objectName: "nextNewsButton"; phrase: "Acoes/Proximo"; glyph: "arrow_forward"; Layout.preferredWidth: 280; onClicked: popup.changelog.NextChangelog() }
        },
        PrimaryButton { objectName: "closeNewsButton"; phrase: "Acoes/Fechar"; onClicked: popup.changelog.close() }
    ]

    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 480
        source: popup.changelog.picture
    }
    HeadingText {
        phrase: popup.changelog.title
        centered: true
    }
    BodyText {
        // Room for three lines on every page keeps the buttons from moving under the finger.
        Layout.minimumHeight: 240
        phrase: popup.changelog.text
        centered: true
    }
}
