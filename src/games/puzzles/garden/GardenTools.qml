import QtQuick
import Solvira.Garden
import Solvira.Training
import Solvira.Ui

// Hint, undo and restart, beside the pad. Training has only the restart.
Column {
    id: tools

    component Tool: IconButton {
        width: parent.width
        horizontalPadding: 8
        topPadding: 6
        bottomPadding: 2 + Theme.lip
    }

    required property Sokogarden_Manager game

    spacing: 12

    Tool {
        objectName: "hintButton"
        visible: !tools.game.training
        enabled: tools.game.dicasRestantes > 0
        glyph: "lightbulb_outline"
        phrase: "Jogos/Jardim/Dica"
        onClicked: tools.game.abrirMenuDica()

        CountBadge { y: 4; count: tools.game.dicasRestantes }
    }
    Tool {
        objectName: "undoButton"
        visible: !tools.game.training
        enabled: tools.game.podeVoltar
        glyph: "undo"
        phrase: "Jogos/Jardim/Desfazer"
        onClicked: tools.game.abrirMenuVoltar()

        CountBadge { y: 4; count: tools.game.voltarRestantes }
    }
    Tool {
        objectName: "startOverButton"
        glyph: "replay"
        phrase: "Jogos/Jardim/Recomecar"
        onClicked: tools.game.Reiniciar()
    }
}
