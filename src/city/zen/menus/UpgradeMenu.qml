import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

ModalPopup {
    id: popup

    required property AreaZenMelhorarItem menu

    signal explain(string kind)
    signal discard

    shown: true
    titlePhrase: menu.nomeArea
    onDismissed: menu.close()
    buttons: [
        PayButton {
            cost: popup.menu.custoRecursosScript
            phrase: "AreaZen/Melhorar/Botao"
            glyph: "arrow_upward"
            onConfirmed: popup.menu.Melhorar()
            onExplain: kind => popup.explain(kind)
        },
        RowLayout {
            spacing: 24

            SecondaryButton { objectName: "zenDiscardMenu"; Layout.preferredWidth: 1; phrase: "AreaZen/Melhorar/Opcoes"; compact: true; onClicked: popup.discard() }
            SecondaryButton { objectName: "zenClose"; Layout.preferredWidth: 1; phrase: "Acoes/AgoraNao"; compact: true; onClicked: popup.dismissed() }
        }
    ]

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8

        DecorationView { picture: popup.menu.imagemAtual; size: 390 }
        Emblem { glyph: "arrow_forward"; color: Theme.primary }
        DecorationView { picture: popup.menu.imagemProxima; size: 390; border.color: Theme.reward; border.width: 8 }
    }
    Stars { Layout.alignment: Qt.AlignHCenter; count: popup.menu.level; total: popup.menu.levels; size: 80 }
    BodyText { text: Tr.text("AreaZen/Melhorar/Texto").arg(popup.menu.level + 1); centered: true }
    CostRow { cost: popup.menu.custoRecursosScript }
}
