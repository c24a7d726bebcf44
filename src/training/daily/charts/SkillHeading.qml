import QtQuick
import QtQuick.Layouts
import Solvira.Training
import Solvira.Ui

// A skill's picture and name, with an optional line under the name. Children trail at the right.
RowLayout {
    property alias habilidade: look.habilidade
    property alias detail: detail.text
    readonly property alias accent: look.accent

    spacing: 24

    SkillLook { id: look }
    Emblem {
        picture: look.picture
        size: 120
    }
    ColumnLayout {
        spacing: 0

        HeadingText {
            phrase: look.skillPhrase
            color: look.accent
        }
        CaptionText {
            id: detail
            visible: text !== ""
        }
    }
}
