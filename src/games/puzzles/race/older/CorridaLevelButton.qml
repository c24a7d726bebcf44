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
    contentItem: pair

    // The kit's emblem label, written out with only what a level needs: the list holds 37 of them.
    Item {
        id: pair

        readonly property real indent: lock.active ? lock.size + 20 : 0
        readonly property color color: button.enabled ? Theme.card : Theme.inkSoft

        implicitWidth: indent + Math.ceil(label.implicitWidth)
        // The words stand taller than the lock.
        implicitHeight: label.implicitHeight
        transform: Translate { y: face.sink }

        Emblem {
            id: lock
            glyph: button.isLocked ? "lock" : ""
            size: 64
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: (size - pair.indent - label.contentWidth) / 2
            anchors.verticalCenter: parent.verticalCenter
            color: pair.color
        }
        // A number or a short word, which always fits on one line.
        Text {
            id: label
            x: pair.indent
            width: pair.width - pair.indent
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: pair.color
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.bold: true
            lineHeight: Theme.lineHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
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
