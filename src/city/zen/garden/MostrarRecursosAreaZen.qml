pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Ui
import Solvira.Zen

// The row of resource counters. A tap on one asks what it is.
Surface {
    id: strip

    property var kinds: []

    signal picked(string kind)

    implicitWidth: row.width + Theme.gapSmall
    implicitHeight: row.height + Theme.gapSmall
    color: Theme.paper
    elevation: 8

    Row {
        id: row
        anchors.centerIn: parent

        Repeater {
            model: strip.kinds

            TapArea {
                id: counter

                required property string modelData

                objectName: "counter" + modelData
                label: name.text + ": " + stock.quantidade
                width: 208
                height: 152
                onClicked: strip.picked(modelData)

                AZMostrarRecursoEspecifico { id: stock; recurso: counter.modelData }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    spacing: 4

                    Emblem { picture: stock.recursoIcon; size: stock.quantidade > 999 ? 64 : 84; anchors.verticalCenter: parent.verticalCenter }
                    BodyText { text: stock.quantidade; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                }
                CaptionText {
                    id: name
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    phrase: stock.namePhrase
                }
            }
        }
    }
}
