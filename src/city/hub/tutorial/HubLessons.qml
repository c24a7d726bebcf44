import QtQuick
import Solvira.Engine
import Solvira.Hub
import Solvira.Ui

// What the guide says in each stage of the hub's tutorial.
Flowchart {
    id: lessons

    required property HubTutorial hub

    // The hand stops short of the button's middle, so that its label stays readable.
    function pointAtHighlight(offsetY: real) {
        hub.MostrarIndicador(hub.destaque, Qt.point(0, offsetY), PointingHand.Point);
    }

    variables: ({ TutState: 0 })

    Block {
        message: "SegundoAcesso"

        Call { onRun: lessons.hub.InicioTutorial() }
        Call { onRun: lessons.hub.EsconderAreasSuperiorInferior(false) }
        Say { phrase: "Hub/Tutorial/Inicio" }
        Call { onRun: lessons.hub.DestacaDesafios() }
        Say { phrase: "Hub/Tutorial/Desafios" }
        Call { onRun: lessons.hub.EsconderMoedas(true) }
        Call { onRun: lessons.hub.DestacarObjetoUI(HubTutorial.Moedas) }
        Say { phrase: "Hub/Tutorial/Moedas" }
        Call { onRun: lessons.hub.EsconderSlotsMostrarUm(HubManager.JogoLivre) }
        Say { phrase: "Hub/Tutorial/JogoLivre" }
        Call { onRun: lessons.hub.EsconderSlotsMostrarUm(HubManager.AtividadeExtra) }
        Say { phrase: "Hub/Tutorial/AtividadesExtras" }
        Call { onRun: lessons.hub.EsconderSlotsMostrarUm(HubManager.AreaZen) }
        Say { phrase: "Hub/Tutorial/AreaZen" }
        Call { onRun: lessons.hub.MostraTudoHub() }
        Call { onRun: lessons.hub.EsconderMenuInferiorMostrarUm(0) }
        Say { phrase: "Hub/Tutorial/Cidade" }
        Call { onRun: lessons.hub.DestacarObjetoUI(HubTutorial.Ajuda) }
        Call { onRun: lessons.pointAtHighlight(70) }
        Say { phrase: "Hub/Tutorial/Ajuda" }
        Play { block: ending }
    }
    Block {
        message: "SegundaSemana"

        Call { onRun: lessons.hub.InicioTutorial() }
        Say { phrase: "Hub/Tutorial/UmaSemana" }
        Call { onRun: lessons.hub.DestacarObjetoUI(HubTutorial.Relatorios) }
        Call { onRun: lessons.pointAtHighlight(-70) }
        Say { phrase: "Hub/Tutorial/Relatorios" }
        Play { block: ending }
    }
    Block {
        message: "ConhecendoAmigos"

        Call { onRun: lessons.hub.InicioTutorial() }
        Say { phrase: "Hub/Tutorial/Companhia" }
        Call { onRun: lessons.hub.DestacarObjetoUI(HubTutorial.Amigos) }
        Call { onRun: lessons.pointAtHighlight(-70) }
        Say { phrase: "Hub/Tutorial/Amigos" }
        Play { block: ending }
    }
    Block {
        id: ending
        message: "PularTutorial"

        SetVariable { name: "TutState"; value: 0 }
        Call { onRun: lessons.hub.FimTutorial() }
    }
}
