import QtQuick
import Solvira.Ui

// How a skill is named, drawn and coloured.
QtObject {
    // A value of Habilidades.
    property int habilidade
    readonly property string key: ["Raciocinio", "Atencao", "Memoria", "Velocidade"][habilidade]
    readonly property string phrase: "Habilidades/" + key
    readonly property string picture: "daily/art/skill-" + key.toLowerCase()
    readonly property color accent: [Theme.reasoning, Theme.attention, Theme.memory, Theme.speed][habilidade]
}
