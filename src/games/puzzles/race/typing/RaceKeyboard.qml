pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Race
import Solvira.Ui

// Three rows of letters over the shift and erase keys. Its child goes between those two.
Rectangle {
    id: board

    default property alias middle: middleSlot.data
    required property VirtualKeyboard keys
    // A capital letter, "shift" or nothing; `pointedKey` is then that key.
    property string pointedAt
    property Item pointedKey
    readonly property bool capitals: keys.shiftOn || keys.capsOn

    height: 676
    visible: keys.shown
    color: Theme.sand
    onPointedAtChanged: if (pointedAt.length !== 1) pointedKey = pointedAt === "shift" ? shift : null
    // The letters are made when the keyboard first shows, once the curtain has opened, and kept.
    onVisibleChanged: if (visible) letters.active = true
    Component.onCompleted: if (visible) letters.active = true

    Lazy {
        id: letters
        y: 14
        width: board.width
        active: false
        sourceComponent: Column {
            Repeater {
                model: ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]

                Row {
                    id: row

                    required property string modelData

                    x: (board.width - width) / 2

                    Repeater {
                        model: row.modelData.split("")

                        LetterKey {
                            id: key

                            required property string modelData
                            readonly property bool pointed: modelData === board.pointedAt

                            objectName: "key" + modelData
                            text: board.capitals ? modelData : modelData.toLowerCase()
                            enabled: board.keys.keysActive
                            onClicked: board.keys.addKey(modelData)
                            onPointedChanged: if (pointed) board.pointedKey = key
                            Component.onCompleted: if (pointed) board.pointedKey = key
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        x: 14
        y: board.height - height - 18
        width: board.width - 28
        height: 168
        spacing: 20

        IconButton {
            id: shift
            objectName: "shiftKey"
            Layout.fillHeight: true
            Layout.preferredWidth: 370
            filled: board.capitals
            glyph: board.keys.capsOn ? "lock" : "arrow_upward"
            phrase: board.keys.capsOn ? "Jogos/Corrida/Maiusculas" : "Jogos/Corrida/Maiuscula"
            onClicked: board.keys.toggleShift()
        }
        Item {
            id: middleSlot
            Layout.fillHeight: true
            Layout.fillWidth: true
        }
        IconButton {
            objectName: "backspaceKey"
            Layout.fillHeight: true
            Layout.preferredWidth: 270
            enabled: board.keys.keysActive
            glyph: "backspace"
            phrase: "Jogos/Corrida/Apagar"
            onClicked: board.keys.backSpace()
        }
    }
}
