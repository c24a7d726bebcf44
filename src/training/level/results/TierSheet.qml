import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Training
import Solvira.Ui

// The twelfth level of a tier is won.
ResultSheet {
    id: sheet

    required property ManagerBase manager
    property alias tier: tierName.text

    objectName: "tierScreen"
    crown: Picture {
        width: 520
        height: 520
        source: "training/art/trophy"

        NumberAnimation on scale { from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }

    TitleText { phrase: "Jogos/GameOver/NivelTitulo" }
    BodyText {
        phrase: "Jogos/GameOver/NivelTexto"
        centered: true
    }
    Plate {
        id: tierName
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: Theme.gapSmall
        picture: sheet.manager.info.emblem
        pixelSize: Theme.displaySize
        color: Theme.rewardSoft
        elevation: 0
    }
    PrimaryButton {
        objectName: "nextTierButton"
        visible: !share.capturing
        phrase: "Acoes/Continuar"
        glyph: "play_arrow"
        onClicked: sheet.manager.ProximaFaseNivel()
    }
    RowLayout {
        opacity: share.capturing ? 0 : 1
        spacing: Theme.gapSmall

        IconButton {
            objectName: "levelsButton"
            Layout.fillWidth: true
            glyph: "apps"
            phrase: "Jogos/Fases"
            onClicked: sheet.manager.SelecionarFase()
        }
        ShareIcon { id: share }
    }
}
