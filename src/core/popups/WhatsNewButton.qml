import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// Opens the release notes again; the button beside it puts both away for this run.
RowLayout {
    id: row

    required property ChangelogData changelog

    visible: script.shown
    spacing: 24

    ChangeLogButton { id: script }
    RewardButton {
        objectName: "whatsNewButton"
        phrase: "Novidades/Titulo"
        glyph: "new_releases"
        compact: true
        onClicked: row.changelog.open()
    }
    IconButton {
        objectName: "hideWhatsNewButton"
        phrase: "Novidades/Ocultar"
        glyph: "close"
        onClicked: script.FecharButton()
    }
}
