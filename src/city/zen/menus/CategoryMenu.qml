pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Ui
import Solvira.Zen

ModalPopup {
    id: popup

    required property AreaZenEscolherCategoria menu

    shown: true
    titlePhrase: menu.nomeArea
    onDismissed: menu.close()
    buttons: [
        PrimaryButton { objectName: "zenConfirm"; phrase: "Acoes/Continuar"; onClicked: popup.menu.EscolheuCategoria() },
        SecondaryButton { objectName: "zenClose"; phrase: "Acoes/AgoraNao"; compact: true; onClicked: popup.dismissed() }
    ]

    GridLayout {
        columns: 2
        columnSpacing: 24
        rowSpacing: 24

        Repeater {
            model: popup.menu.buttons

            ChoiceButton {
                required property int index
                required property var modelData

                objectName: "category" + modelData.name
                Layout.preferredWidth: 1
                text: modelData.text
                picture: modelData.picture
                pictureSize: 280
                selected: popup.menu.index === index
                onClicked: popup.menu.index = index
            }
        }
    }
}
