import QtQuick
import Solvira.Garden
import Solvira.Training
import Solvira.Ui

// Hint, undo and restart, beside the pad. Training has only the restart.
Column {
    id: tools

    required property Sokogarden_Manager game

    spacing: 12

    IconButton {
        objectName: "hintButton"
        width: tools.width
        visible: !tools.game.training
        enabled: tools.game.dicasRestantes > 0
        glyph: "lightbulb_outline"
        phrase: "Jogos/Jardim/Dica"
        onClicked: tools.game.abrirMenuDica()

        CountBadge { y: 4; count: tools.game.dicasRestantes }
    }
    IconButton {
        objectName: "undoButton"
        width: tools.width
        visible: !tools.game.training
        enabled: tools.game.podeVoltar
        glyph: "undo"
        phrase: "Jogos/Jardim/Desfazer"
        onClicked: tools.game.abrirMenuVoltar()

        CountBadge { y: 4; count: tools.game.voltarRestantes }
    }
    IconButton {
        objectName: "startOverButton"
        width: tools.width
        glyph: "replay"
        phrase: "Jogos/Jardim/Recomecar"
        onClicked: tools.game.Reiniciar()
    }
}
