import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// One level of the older list, in the colour of its tier.
PrimaryButton {
    required property string name
    required property bool isLocked
    required property int dificuldade
    readonly property bool infinite: name === "Infinito"

    objectName: "level_" + name
    Layout.preferredWidth: 1
    Layout.columnSpan: infinite ? 3 : 1
    enabled: !isLocked
    text: infinite ? Tr.text("Jogos/GameOver/Infinito") : name
    glyph: isLocked ? "lock" : ""
    // The tier's colour: easy, medium, hard.
    accent: dificuldade === 0 ? Theme.reasoning : dificuldade === 1 ? Theme.speed : Theme.memory
    compact: true
}
