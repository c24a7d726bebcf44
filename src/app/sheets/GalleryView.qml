pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Platform
import Solvira.Ui

ModalPopup {
    id: view

    required property GallerySheet sheet

    objectName: "gallery"
    shown: true
    titlePhrase: "Dispositivo/Galeria/Titulo"
    onDismissed: sheet.close()

    buttons: [
        RowLayout {
            spacing: 24

            IconButton {
                objectName: "galleryPrevious"
                glyph: "arrow_back"
                phrase: "Acoes/Anterior"
                enabled: view.sheet.page > 0
                onClicked: view.sheet.showPage(view.sheet.page - 1)
            }
            BodyText { centered: true; text: (view.sheet.page + 1) + " / " + view.sheet.pageCount }
            IconButton {
                objectName: "galleryNext"
                glyph: "arrow_forward"
                phrase: "Acoes/Proximo"
                enabled: view.sheet.page < view.sheet.pageCount - 1
                onClicked: view.sheet.showPage(view.sheet.page + 1)
            }
        },
        SecondaryButton {
            objectName: "galleryCancel"
            compact: true
            phrase: "Acoes/Cancelar"
            onClicked: view.sheet.close()
        }
    ]

    RowLayout {
        HeadingText { text: view.sheet.folderName }
        IconButton {
            objectName: "galleryUp"
            glyph: "arrow_upward"
            phrase: "Dispositivo/Galeria/OutrasPastas"
            enabled: view.sheet.hasParent
            onClicked: view.sheet.goUp()
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(width, grid.height)

        BodyText {
            anchors.centerIn: parent
            width: parent.width
            visible: tiles.count === 0
            centered: true
            phrase: "Dispositivo/Galeria/Vazia"
        }
        Grid {
            id: grid
            width: parent.width
            columns: 2
            spacing: 24

            Repeater {
                id: tiles
                model: view.sheet.tiles

                GalleryTile {
                    required property int index
                    required property var modelData

                    objectName: "galleryTile_" + index
                    width: (grid.width - grid.spacing) / 2
                    label: modelData.name
                    photo: modelData.isFolder ? "" : modelData.url
                    onClicked: view.sheet.open(index)
                }
            }
        }
    }
}
