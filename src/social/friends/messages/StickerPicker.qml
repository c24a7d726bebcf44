pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Engine
import Solvira.Friends
import Solvira.Ui

// The pages of stickers, and the button that sends the chosen one.
ModalPopup {
    id: picker

    property string recipient
    property bool ready: true

    signal chosen(string sticker)

    objectName: "stickerPicker"
    title: Tr.text("Cafeteria/Para").arg(recipient)
    buttons: [
        PrimaryButton {
            objectName: "sendStickerButton"
            enabled: picker.ready
            phrase: "Acoes/Enviar"
            glyph: "send"
            onClicked: picker.chosen(selection.ultimoStiker)
        },
        SecondaryButton { objectName: "cancelStickerButton"; phrase: "Acoes/Cancelar"; compact: true; onClicked: picker.dismissed() }
    ]

    Tabs {
        objectName: "stickerPage"
        phrases: ["Cafeteria/Pagina1", "Cafeteria/Pagina2", "Cafeteria/Pagina3"]
        currentIndex: selection.page
        onActivated: index => selection.showPage(index)

        SelecionarSticker { id: selection }
    }
    GridLayout {
        columns: 2
        columnSpacing: 24
        rowSpacing: 24

        Repeater {
            model: selection.stickers

            ChoiceButton {
                required property string modelData

                objectName: "sticker_" + modelData
                Layout.preferredWidth: 1
                phrase: "Cafeteria/Figurinhas/" + modelData
                picture: "FriendMessages/" + modelData
                pictureSize: 250
                selected: selection.ultimoStiker === modelData
                onClicked: selection.UltimoSticker(modelData)
            }
        }
    }
}
