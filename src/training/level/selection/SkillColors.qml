import QtQuick
import Solvira.Ui

// The colour of a skill and its tint, by the skill's phrase key.
QtObject {
    required property string skillPhrase
    readonly property var phrases: ["Habilidades/Raciocinio", "Habilidades/Atencao", "Habilidades/Memoria"]
    readonly property int skill: phrases.indexOf(skillPhrase) + 1
    readonly property color accent: [Theme.speed, Theme.reasoning, Theme.attention, Theme.memory][skill]
    readonly property color tint: [Theme.speedSoft, Theme.reasoningSoft, Theme.attentionSoft, Theme.memorySoft][skill]
}
