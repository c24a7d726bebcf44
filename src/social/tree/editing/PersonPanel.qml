pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Tree
import Solvira.Ui

// What can be done with the selected person.
Card {
    id: panel

    required property ButtonsArvore buttons
    required property TutorialArvoreHandler handler
    readonly property alias paisBtn: pais
    readonly property alias editBtn: edit

    function add(kind: string) {
        buttons.escolherTipo(kind);
        handler.createFirstFamiliar();
    }

    objectName: "personPanel"
    padding: Theme.gap
    spacing: 20
    radius: Theme.radiusLarge
    color: Theme.paper

    InputBlocker { parent: panel; z: -1 }
    BackHandler { enabled: !panel.handler.locked; onBack: panelCard.press() }
    ArvorePersonControl { id: panelCard; _fake: true }
    RowLayout {
        spacing: 24

        TapArea {
            objectName: "panelCard"
            implicitWidth: 160
            implicitHeight: 160
            enabled: !panel.handler.locked
            label: panel.buttons.personName
            onClicked: panelCard.press()

            ApplePortrait {
                width: parent.width
                isPlayer: panel.buttons.personId === 0
                hasPhoto: true
                photo: panel.buttons.portrait
            }
        }
        ColumnLayout {
            spacing: 0

            BodyText { text: panel.buttons.personName; font.bold: true }
            CaptionText { text: panel.buttons.birthDate; visible: text !== "" }
        }
        IconButton {
            objectName: "closePanelButton"
            enabled: !panel.handler.locked
            glyph: "close"
            phrase: "Acoes/Fechar"
            onClicked: panelCard.press()
        }
    }
    GridLayout {
        columns: 2
        columnSpacing: 20
        rowSpacing: 20

        PrimaryButton {
            id: pais
            objectName: "paisButton"
            Layout.preferredWidth: 1
            enabled: !panel.handler.locked || panel.handler.canAddFamiliar
            phrase: "Arvore/Pais"
            glyph: "add"
            compact: true
            onClicked: panel.add("Pais")
        }
        PrimaryButton {
            objectName: "conjugeButton"
            Layout.preferredWidth: 1
            enabled: pais.enabled
            phrase: "Arvore/Conjuge"
            glyph: "add"
            compact: true
            onClicked: panel.add("Conjuge")
        }
        PrimaryButton {
            objectName: "filhosButton"
            Layout.preferredWidth: 1
            enabled: pais.enabled
            phrase: "Arvore/Filhos"
            glyph: "add"
            compact: true
            onClicked: panel.add("Filhos")
        }
        SecondaryButton {
            id: edit
            objectName: "editButton"
            Layout.preferredWidth: 1
            enabled: !panel.handler.locked || panel.handler.canEditFamiliar
            phrase: "Acoes/Editar"
            glyph: "edit"
            compact: true
            onClicked: {
                panel.buttons.escolherTipo("Edit");
                panel.handler.editFamiliar();
            }
        }
    }
}
