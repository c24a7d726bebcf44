import QtQuick
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// A lost level.
ResultSheet {
    id: sheet

    required property ManagerBase manager
    property string note

    objectName: "lossScreen"
    crown: Picture {
        width: 300
        height: 300
        source: "training/art/coffee"
    }

    TitleText { phrase: "Jogos/GameOver/FalhouTitulo" }
    BodyText {
        visible: text !== ""
        text: sheet.note
        centered: true
        font.bold: true
    }
    BodyText {
        phrase: "Jogos/GameOver/FalhouTexto"
        centered: true
    }
    PrimaryButton {
        objectName: "restartButton"
        phrase: "Acoes/TentarNovamente"
        glyph: "replay"
        onClicked: sheet.manager.Reiniciar()
    }
    SecondaryButton {
        objectName: "levelsButton"
        phrase: "Jogos/EscolherFase"
        glyph: "apps"
        compact: true
        onClicked: sheet.manager.SelecionarFase()
    }
}
