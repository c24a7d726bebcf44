import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui

// One level of the selector: its number over its stars, or over a lock.
ButtonBase {
    id: button

    property int level
    property int stars
    property bool current: false
    property color accent: Theme.primary

    objectName: "level_" + level
    Layout.fillWidth: true
    implicitHeight: 208
    text: enabled ? Tr.text("Jogos/Seletor/Aberta").arg(level).arg(stars) : Tr.text("Jogos/Seletor/Fechada").arg(level)
    background: face
    contentItem: body

    ButtonFace {
        id: face
        color: button.enabled ? Theme.card : Theme.sand
        edgeColor: button.current ? button.accent : Theme.line
        edgeWidth: button.current ? 8 : 3
        down: button.down || !button.enabled
    }
    Item {
        id: body
        transform: Translate { y: face.sink }

        // A title's look and a row of stars, without their accessible parts: the button's name says both.
        Text {
            y: 14
            width: parent.width
            text: button.level
            textFormat: Text.PlainText
            color: button.enabled ? Theme.ink : Theme.inkSoft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize
            font.bold: true
            lineHeight: Theme.lineHeight
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 112
            visible: button.enabled
            spacing: 6.6

            Picture { width: 66; height: 66; source: button.stars > 0 ? "ui/art/star-full" : "ui/art/star-empty" }
            Picture { width: 66; height: 66; source: button.stars > 1 ? "ui/art/star-full" : "ui/art/star-empty" }
            Picture { width: 66; height: 66; source: button.stars > 2 ? "ui/art/star-full" : "ui/art/star-empty" }
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 108
            width: 72
            height: 72
            visible: !button.enabled
            source: "ui/art/lock"
        }
    }
}
