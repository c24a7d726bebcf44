import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// One level of the older list, in the colour of its tier.
PrimaryButton {
    required property string name
    required property bool isLocked
    required property int dificuldade
    readonly property list<color> spriteDificuldade: [Theme.reasoning, Theme.speed, Theme.memory]
    readonly property bool infinite: name === "Infinito"

    objectName: "level_" + name
    Layout.preferredWidth: 1
    Layout.columnSpan: infinite ? 3 : 1
    enabled: !isLocked
    text: infinite ? Tr.text("Jogos/GameOver/Infinito") : name
    glyph: isLocked ? "lock" : ""
    accent: spriteDificuldade[dificuldade]
    compact: true
}
