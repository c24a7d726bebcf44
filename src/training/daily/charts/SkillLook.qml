import QtQuick
import Solvira.Training

// How a skill is named, drawn and coloured.
SkillColors {
    // A value of Habilidades.
    property int habilidade
    readonly property string key: ["Raciocinio", "Atencao", "Memoria", "Velocidade"][habilidade]
    readonly property string picture: "daily/art/skill-" + key.toLowerCase()

    skillPhrase: "Habilidades/" + key
}
