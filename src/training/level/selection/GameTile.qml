import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// One game of the free-play list: its emblem, as large as there is room for, its name and its skill.
ButtonBase {
    id: tile

    required property var game

    objectName: "game_" + game.id
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1
    topPadding: 20
    bottomPadding: 8 + Theme.lip
    phrase: game.namePhrase
    background: face
    contentItem: body

    ButtonFace {
        id: face
        color: colors.tint
        edgeColor: Qt.darker(color, 1.25)
        edgeWidth: 3
        down: tile.down
    }
    Item {
        id: body
        transform: Translate { y: face.sink }

        Picture {
            width: parent.width
            height: words.y - 4
            source: tile.game.emblem
        }
        Column {
            id: words
            y: parent.height - height
            width: parent.width
            spacing: -8

            BodyText {
                width: parent.width
                text: tile.text
                centered: true
                font.bold: true
            }
            CaptionText {
                width: parent.width
                phrase: tile.game.skillPhrase
                centered: true
                color: colors.accent
            }
        }
    }

    SkillColors { id: colors; skillPhrase: tile.game.skillPhrase }
}
