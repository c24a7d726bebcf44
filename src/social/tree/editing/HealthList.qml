pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Tree
import Solvira.Ui

// The player's health items, to tick.
Card {
    id: list

    required property PersonDraft draft

    spacing: 0

    HeadingText { phrase: "Arvore/Ficha/Saude" }
    CaptionText { phrase: "Arvore/Ficha/SaudeTexto"; bottomPadding: Theme.gapSmall }
    Repeater {
        model: list.draft.healthItems

        CheckBox {
            required property string modelData

            objectName: modelData
            phrase: "Arvore/Saude/" + modelData
            checked: list.draft.hasHealthItem(modelData)
            onToggled: list.draft.setHealthItem(modelData, checked)
        }
    }
}
