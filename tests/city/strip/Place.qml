import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Strip
import Solvira.Training

AppScene {
    ChangeLevel {
        id: place
        nextLevel: "Relatorio"
        logou: "Seleciona_JogosLivres"
        flowchart: Flowchart { variables: ({ TutState: 0 }) }
        desbloquearObj: MoedasHandler { custos: [place.price] }
    }
    Picture { anchors.fill: parent; source: "menu/art/town" }
    PixelExit { anchors.fill: parent; blockCount: place.blockCount }
}
