pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Avatar
import Solvira.Engine
import Solvira.Ui

// A row of colours under a caption that names the chosen one. The buttons are named `<objectName>_<index>`.
Column {
    id: row

    property string titlePhrase
    property var swatches: []
    property int currentIndex: -1
    readonly property string chosenPhrase: swatches[currentIndex]?.phrase ?? ""

    signal activated(int index)

    Layout.fillWidth: true

    CaptionText {
        width: row.width
        centered: true
        font.bold: true
        text: Tr.text(row.titlePhrase) + ": " + Tr.text(row.chosenPhrase)
    }
    Row {
        x: (row.width - width) / 2
        spacing: row.swatches.length > 4 ? 0 : Theme.gap

        Repeater {
            model: row.swatches.length

            Swatch {
                required property int index

                objectName: row.objectName + "_" + index
                label: Tr.text(row.swatches[index]?.phrase ?? "")
                color: row.swatches[index]?.color ?? "white"
                selected: index === row.currentIndex
                onClicked: row.activated(index)
            }
        }
    }
}
