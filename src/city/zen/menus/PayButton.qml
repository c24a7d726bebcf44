import QtQuick
import QtQuick.Layouts
import Solvira.Ui
import Solvira.Zen

// A menu's main button. For a player who cannot pay, it gives way to one that tells how to get what is missing.
ColumnLayout {
    id: pay

    property AreaZenCustoRecursos cost
    property alias phrase: confirm.phrase
    property alias glyph: confirm.glyph
    property alias ready: confirm.enabled
    readonly property bool lacking: cost !== null && !cost.podeComprar

    signal confirmed
    signal explain(string kind)

    PrimaryButton {
        id: confirm
        objectName: "zenConfirm"
        visible: !pay.lacking
        onClicked: pay.confirmed()
    }
    RewardButton {
        objectName: "zenLacking"
        visible: pay.lacking
        phrase: "AreaZen/Custo/ComoConseguir"
        glyph: "help"
        onClicked: pay.explain(pay.cost.missing)
    }
}
