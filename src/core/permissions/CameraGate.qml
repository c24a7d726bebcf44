import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

// A CamPermission with its explanation. Declare it in the scene's root and call `script.BotaoPermissaoFoto()`.
Item {
    readonly property alias script: script

    anchors.fill: parent
    z: Theme.dialogueZ

    CamPermission { id: script; flowchartAviso: warning }
    Flowchart {
        id: warning

        Block {
            message: "Aviso1"

            Call { onRun: script.AtivarBotoes(false) }
            Say { phrase: "Permissoes/Camera/Aviso" }
            Call { onRun: script.PedirPermissao() }
        }
    }
    DialogueBox { flowchart: warning }
}
