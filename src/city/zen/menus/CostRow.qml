pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// What an action costs, beside what the player has.
ColumnLayout {
    id: row

    property AreaZenCustoRecursos cost

    spacing: 12

    Repeater {
        model: row.cost ? row.cost.lines : []

        Rectangle {
            id: line

            required property var modelData

            Layout.fillWidth: true
            implicitHeight: 108
            radius: Theme.radiusSmall
            color: modelData.met ? Theme.successSoft : Theme.dangerSoft

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.gapSmall
                anchors.rightMargin: Theme.gapSmall
                spacing: Theme.gapSmall

                Emblem { picture: line.modelData.picture; size: 84 }
                BodyText { text: Tr.text(line.modelData.phrase) + ": " + line.modelData.quantity; font.bold: true }
                CaptionText { Layout.fillWidth: false; text: Tr.text("AreaZen/Custo/VoceTem").arg(line.modelData.held) }
                Emblem { picture: line.modelData.met ? "ui/art/badge-check" : "ui/art/badge-cross"; size: 64 }
            }
        }
    }
}
