import QtQuick
import Solvira.Ui
import Solvira.Zen

ModalPopup {
    id: popup

    required property LimparAreaZen menu

    signal explain(string kind)

    shown: true
    titlePhrase: menu.nomeArea
    onDismissed: menu.close()
    buttons: [
        PayButton {
            cost: popup.menu.custoRecursosScript
            phrase: "AreaZen/Limpar/Botao"
            onConfirmed: popup.menu.LimparArea()
            onExplain: kind => popup.explain(kind)
        },
        SecondaryButton { objectName: "zenClose"; phrase: "Acoes/AgoraNao"; compact: true; onClicked: popup.dismissed() }
    ]

    DecorationView { picture: popup.menu.imagemCentral }
    BodyText { phrase: "AreaZen/Limpar/Texto"; centered: true }
    CostRow { cost: popup.menu.custoRecursosScript }
}
