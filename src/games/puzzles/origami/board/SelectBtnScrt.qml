import QtQuick
import Solvira.Engine
import Solvira.Origami
import Solvira.Ui

// Lies over one row of the board, and chooses it for the cut.
WorldItem {
    id: control

    required property OrigamiUi origamiUi
    required property int row
    readonly property bool chosen: origamiUi.chosenRow === row

    TapArea {
        objectName: "cutRow_" + control.row
        anchors.fill: parent
        label: Tr.text("Jogos/Origami/Fileira").arg(control.row + 1)
        onClicked: control.origamiUi.OpacidadeOrigami(control.row)

        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            visible: control.chosen || control.origamiUi.chosenRow < 0
            radius: Theme.radiusSmall
            color: "transparent"
            border.color: control.chosen ? Theme.danger : Theme.primary
            border.width: control.chosen ? 12 : 6

            Rectangle {
                x: -width * 0.62
                anchors.verticalCenter: parent.verticalCenter
                width: 100
                height: 100
                radius: 50
                color: parent.border.color

                Icon {
                    anchors.centerIn: parent
                    glyph: "content_cut"
                    size: 60
                    color: Theme.card
                }
            }
        }
    }
}
