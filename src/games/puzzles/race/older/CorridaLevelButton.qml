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
    // One text in place of the kit's emblem label, which carries a dozen more bindings: the list holds 37 of them, and
    // a number or a short word always fits on one line.
    contentItem: Text {
        text: button.text
        leftPadding: lock.active ? lock.size + 20 : 0
        // Centred half a pixel higher, where an anchored label of the kit stands: an anchor puts an item of odd
        // height half a pixel higher, and a line of this font is 87 and a half pixels tall.
        bottomPadding: 1
        textFormat: Text.PlainText
        color: button.enabled ? Theme.card : Theme.inkSoft
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.bold: true
        lineHeight: Theme.lineHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        transform: Translate { y: face.sink }
    }

    // The lock, before the words, sinking with them.
    EmblemView {
        id: lock
        visible: active
        glyph: button.isLocked ? "lock" : ""
        size: 64
        color: button.enabled ? Theme.card : Theme.inkSoft
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: (size - button.implicitContentWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: (button.topPadding - button.bottomPadding) / 2 + face.sink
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
