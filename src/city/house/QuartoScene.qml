pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.House
import Solvira.Ui

RoomScene {
    id: room

    titlePhrase: "Casa/Quarto"
    background: "house/art/bedroom"
    start: Qt.point(-1.6, -2.6)
    otherRoom: "Casa 3"
    objectCount: 2

    furniture: [
        Passage {
            worldPosition: Qt.point(-3.7, 0.4)
            zone: "Sala"
            phrase: "Casa/Sala"
            onPressed: room.walker.keyItemPosition(spot)
        },
        Passage {
            worldPosition: Qt.point(3.7, 0.4)
            zone: "Remedio"
            phrase: "Casa/Remedios/Titulo"
            onPressed: room.walker.keyItemPosition(spot)
        },
        ActivityObject {
            name: "Espelho"
            keyID: 0
            worldPosition: Qt.point(-4, -6.9)
            place.nextLevel: "CustomizacaoPers"
            onDescribing: described => room.described = described
        },
        ActivityObject {
            name: "Caderno"
            keyID: 1
            worldPosition: Qt.point(3.6, -6.9)
            place.nextLevel: "Relatorio"
            onDescribing: described => room.described = described
        }
    ]

    Leitor_Remedio { id: reader }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: room.zones.scanObject
        sourceComponent: MessagePopup {
            objectName: "medication"
            shown: room.zones.scanObject
            titlePhrase: "Casa/Remedios/Titulo"
            phrase: "Casa/Remedios/Aviso"
            buttonPhrase: "Acoes/Fechar"
            onDismissed: room.zones.closeReader()

            Repeater {
                model: room.zones.scanObject ? reader.remedios : []

                Card {
                    id: row

                    required property var modelData

                    spacing: 0

                    BodyText { text: row.modelData.nome; font.bold: true }
                    CaptionText { text: Tr.text("Casa/Remedios/Codigo").arg(row.modelData.barcode) }
                }
            }
        }
    }
}
