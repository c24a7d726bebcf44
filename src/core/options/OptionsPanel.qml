import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Ui

// The options, as a full page. Features add their own cards as `sections`.
Page {
    id: panel

    property alias sections: extraSections.data

    objectName: "optionsPanel"
    titlePhrase: "Opcoes/Titulo"

    ScrollView {
        anchors.fill: parent

        SoundSection {}
        LanguageSection {}
        ColumnLayout {
            id: extraSections
            visible: children.length > 0
            spacing: Theme.gap
        }
        Card {
            AccountsSection { Layout.fillWidth: true }
        }
        AboutSection {}
    }
}
