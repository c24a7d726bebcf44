import QtQuick
import QtQuick.Layouts
import Solvira.Ui
import Solvira.Zen

ModalPopup {
    id: popup

    required property MenuDescartarItem menu

    shown: true
    titlePhrase: menu.nomeArea
    onDismissed: menu.close()
    buttons: [
        PrimaryButton { objectName: "zenClose"; phrase: "AreaZen/Descartar/Manter"; onClicked: popup.dismissed() },
        RowLayout {
            spacing: 24

            SecondaryButton { objectName: "zenSwap"; Layout.preferredWidth: 1; phrase: "AreaZen/Descartar/Trocar"; compact: true; onClicked: popup.menu.TrocarItem() }
            SecondaryButton { objectName: "zenDiscard"; Layout.preferredWidth: 1; phrase: "AreaZen/Descartar/Botao"; compact: true; onClicked: popup.menu.Descartar() }
        }
    ]

    DecorationView { picture: popup.menu.imagem; size: 600 }
    HeadingText { visible: popup.menu.atHighestLevel; phrase: "AreaZen/Descartar/Completo"; centered: true; color: Theme.success }
    BodyText { phrase: "AreaZen/Descartar/Texto"; centered: true }
}
