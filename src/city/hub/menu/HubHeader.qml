import QtQuick
import QtQuick.Layouts
import Solvira.Avatar
import Solvira.Engine
import Solvira.Hub
import Solvira.Strip
import Solvira.Training
import Solvira.Ui

// The player's face and coins, the help and the options.
Item {
    id: header

    required property HubManager hub
    required property HubTutorial tutorial
    readonly property alias wallet: wallet
    readonly property alias help: help

    width: parent.width
    height: 204

    RowLayout {
        x: Theme.margin
        y: 24
        spacing: Theme.gapSmall
        opacity: header.tutorial.informacoesSuperiores ? 1 : 0

        TapArea {
            objectName: "avatarButton"
            implicitWidth: head.size
            implicitHeight: head.size
            label: Tr.text("Hub/Slots/Visual")
            onClicked: {
                wardrobe.clickAnimado();
                header.hub.eventoHubSelect(objectName);
            }

            ChangeLevel { id: wardrobe; nextLevel: "CustomizacaoPers" }
            AvatarHead { id: head; size: 172 }
        }
        Wallet { id: wallet }
    }
    RowLayout {
        x: header.width - Theme.margin - width
        y: 24
        spacing: Theme.gapSmall
        opacity: header.tutorial.botoesSuperiores ? 1 : 0

        IconButton {
            id: help
            objectName: "botaoHelp"
            glyph: "help_outline"
            phrase: "Acoes/Ajuda"
            onClicked: {
                header.hub.MostrarHelp();
                header.hub.eventoHubSelect(objectName);
            }
        }
        IconButton {
            objectName: "opcoesButton"
            glyph: "settings"
            phrase: "Opcoes/Titulo"
            onClicked: {
                header.hub.MostraMenuOpcoes();
                header.hub.eventoHubSelect(objectName);
            }
        }
    }
}
