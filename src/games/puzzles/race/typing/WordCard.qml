pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Race
import Solvira.Ui

// The word, a tile for each letter. Typed tiles fill, and a bar marks the letter that is due.
Item {
    id: card

    objectName: "wordCard"
    width: Math.max(240, display.width)
    height: 220

    CorridaWordDisplay { id: display; minWidth: 72; wordSize: 103 }
    Surface {
        id: plate
        width: card.width
        height: card.height
        // A paused race hides its word.
        visible: opacity > 0 && !GameTime.stopped
        opacity: display.shown ? 1 : 0
        color: display.success ? Theme.successSoft : display.error ? Theme.dangerSoft : Theme.paper
        border.color: display.success ? Theme.success : display.error ? Theme.danger : Theme.speed
        border.width: 6

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick }
        }
        SequentialAnimation on x {
            running: display.error
            alwaysRunToEnd: true
            loops: 2

            NumberAnimation { to: -14; duration: 60 }
            NumberAnimation { to: 14; duration: 100 }
            NumberAnimation { to: 0; duration: 60 }
        }
        Row {
            anchors.centerIn: parent
            spacing: 4

            Repeater {
                model: display.wordBG.length

                Rectangle {
                    id: tile

                    required property int index
                    readonly property string letter: display.wordBG.charAt(index)
                    readonly property bool typed: index < display.wordFront.length

                    width: display.wordSize - 3
                    height: 180
                    radius: 20
                    color: typed ? Theme.success : "transparent"

                    TitleText {
                        anchors.centerIn: parent
                        text: tile.letter
                        font.pixelSize: 104
                        color: tile.typed ? Theme.card : Theme.ink
                    }
                    // The shift key's arrow, since size alone hardly tells a "C" from a "c".
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: !tile.typed && tile.letter !== tile.letter.toLowerCase()
                        glyph: "arrow_upward"
                        size: 48
                        color: Theme.attention
                    }
                    Rectangle {
                        x: 8
                        y: tile.height - 6
                        width: tile.width - 16
                        height: 12
                        radius: 6
                        visible: tile.index === display.wordFront.length
                        color: display.error ? Theme.danger : Theme.speed
                    }
                }
            }
        }
        Picture {
            x: plate.width - 64
            y: plate.height - 60
            width: 88
            height: 88
            visible: display.success || display.error
            source: display.success ? "ui/art/badge-check" : "ui/art/badge-cross"
        }
    }
}
