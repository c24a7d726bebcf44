import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// One level of the older list, in the colour of its tier: a compact primary button. It is built on the kit's base
// with only what a level needs, since the list holds 37 of them and a primary button carries a dozen more bindings.
ButtonBase {
    id: button

    required property string name
    required property bool isLocked
    required property int dificuldade
    readonly property bool infinite: name === "Infinito"
    // The tier's colour: easy, medium, hard.
    readonly property color accent: dificuldade === 0 ? Theme.reasoning : dificuldade === 1 ? Theme.speed : Theme.memory

    objectName: "level_" + name
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.columnSpan: infinite ? 3 : 1
    enabled: !isLocked
    text: infinite ? Tr.text("Jogos/GameOver/Infinito") : name
    horizontalPadding: Theme.gap
    topPadding: Theme.gapSmall
    bottomPadding: Theme.gapSmall + Theme.lip

    background: face
    contentItem: EmblemLabel {
        text: button.text
        glyph: button.isLocked ? "lock" : ""
        emblemSize: 64
        color: button.enabled ? Theme.card : Theme.inkSoft
        transform: Translate { y: face.sink }
    }

    ButtonFace {
        id: face
        color: button.enabled ? button.accent : Theme.sand
        edgeColor: button.enabled ? Qt.darker(button.accent, 1.6) : Theme.line
        radius: Theme.radius
        // A disabled button lies flat, so that its state does not rest on colour alone.
        down: button.down
        lowered: !button.enabled
    }
}
