pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// One decoration of the list, with its price or the mark that it is owned.
ChoiceButton {
    id: choice

    required property AreaZenEscolha modelData

    Layout.preferredWidth: 1
    Layout.fillHeight: true
    Accessible.name: name.text

    DecorationView { picture: choice.modelData.picture; size: choice.pictureSize }
    BodyText { id: name; phrase: choice.modelData.nomeFrase; centered: true; font.bold: true }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: false
        spacing: Theme.gapSmall

        EmblemLabel {
            visible: choice.modelData.adquirido
            glyph: "check"
            text: Tr.text("AreaZen/Lista/Adquirido")
            color: Theme.success
            pixelSize: Theme.captionSize
        }
        Repeater {
            model: choice.modelData.custoRecursosScript.lines

            RowLayout {
                id: line

                required property var modelData

                spacing: 0

                Emblem { picture: line.modelData.picture }
                BodyText { Layout.fillWidth: false; text: line.modelData.quantity; font.bold: true; color: line.modelData.met ? Theme.ink : Theme.danger }
            }
        }
    }
}
