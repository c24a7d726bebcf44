import QtQuick
import QtQuick.Layouts
import Solvira.Hub
import Solvira.Ui

// The rotating phrase. It always has room for two lines, so that the buttons below it never move.
Surface {
    Layout.fillWidth: true
    implicitHeight: 144
    color: Theme.paper

    FrasesHUB { id: phrases; onTextoFrasesMotivacaoChanged: fadeIn.restart() }
    CaptionText {
        id: words
        objectName: "textoFrasesMotivacao"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        text: phrases.textoFrasesMotivacao
        centered: true
        color: Theme.ink
    }
    NumberAnimation { id: fadeIn; target: words; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
}
