pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// The release notes, page by page. It waits while `held`, so that it never lands on another popup.
Lazy {
    id: notes

    required property ChangelogData changelog
    property bool held: false
    readonly property bool shown: changelog.popupChangeLog && !held

    anchors.fill: parent
    z: Theme.popupZ
    active: shown
    sourceComponent: ModalPopup {
        objectName: "whatsNewPopup"
        shown: true
        titlePhrase: "Novidades/Titulo"
        onDismissed: notes.changelog.close()
        buttons: [
            RowLayout {
                IconButton { objectName: "previousNewsButton"; phrase: "Acoes/Anterior"; glyph: "arrow_back"; Layout.preferredWidth: 280; onClicked: notes.changelog.PreviousChangelog() }
                HeadingText { objectName: "newsCounter"; text: notes.changelog.textGl; centered: true }
                IconButton { objectName: "nextNewsButton"; phrase: "Acoes/Proximo"; glyph: "arrow_forward"; Layout.preferredWidth: 280; onClicked: notes.changelog.NextChangelog() }
            },
            PrimaryButton { objectName: "closeNewsButton"; phrase: "Acoes/Fechar"; onClicked: notes.changelog.close() }
        ]

        Picture {
            Layout.fillWidth: true
            Layout.preferredHeight: 480
            source: notes.changelog.picture
        }
        HeadingText {
            phrase: notes.changelog.title
            centered: true
        }
        BodyText {
            // Room for three lines on every page keeps the buttons from moving under the finger.
            Layout.minimumHeight: 240
            phrase: notes.changelog.text
            centered: true
        }
    }
}
