pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Ui
import Solvira.Zen

ModalPopup {
    id: popup

    required property MostrarDecoracoesAreaZen menu

    signal explain(string kind)

    shown: true
    titlePhrase: menu.nomeArea
    onDismissed: menu.close()
    buttons: [
        PayButton {
            cost: popup.menu.custoRecursosScript
            phrase: "AreaZen/Lista/Colocar"
            ready: popup.menu.index >= 0
            onConfirmed: popup.menu.EscolheuToggle()
            onExplain: kind => popup.explain(kind)
        },
        SecondaryButton { objectName: "zenClose"; phrase: "Acoes/AgoraNao"; compact: true; onClicked: popup.dismissed() }
    ]

    CaptionText { phrase: "AreaZen/Lista/Texto"; centered: true }
    GridLayout {
        columns: 2
        columnSpacing: 24
        rowSpacing: 24

        Repeater {
            model: popup.menu.togglesEscolha

            DecorationChoice {
                required property int index

                objectName: "decoration" + index
                pictureSize: popup.menu.togglesEscolha.length > 2 ? 250 : 380
                selected: popup.menu.index === index
                onClicked: popup.menu.SelecionouObjeto(index)
            }
        }
    }
}
