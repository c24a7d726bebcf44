pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.House
import Solvira.Strip
import Solvira.Ui

RoomScene {
    id: room

    titlePhrase: "Casa/Sala"
    background: "house/art/living-room"
    start: Qt.point(0.4, -4)
    otherRoom: "Casa_Quarto"
    objectCount: 4
    onFloorPressed: worldPoint => cat.press(worldPoint)

    furniture: [
        Passage {
            id: front
            worldPosition: Qt.point(-3.7, 0.4)
            zone: "Mercado"
            phrase: "Casa/Mercado"
            onPressed: door.press()

            Picture {
                source: "house/art/door"
                transform: Scale { id: swing }

                MoveKeyItem { id: door; keyItemPos: front.spot }
                SequentialAnimation {
                    running: door.estado !== MoveKeyItem.Closed

                    NumberAnimation { target: swing; property: "xScale"; to: door.estado === MoveKeyItem.Opening ? 0.25 : 0.95; duration: Theme.slow }
                    PauseAnimation { duration: 2500 }
                    NumberAnimation { target: swing; property: "xScale"; to: 1; duration: Theme.slow }
                    ScriptAction { script: door.fechou() }
                }
            }
        },
        Passage {
            worldPosition: Qt.point(3.7, 0.4)
            zone: "Quarto"
            phrase: "Casa/Quarto"
            onPressed: room.walker.keyItemPosition(spot)
        },
        ActivityObject {
            name: "Retrato"
            keyID: 0
            worldPosition: Qt.point(0, 3.7)
            place.nextLevel: "DescricaoArvore"
            onDescribing: described => room.described = described
        },
        ActivityObject {
            name: "Cafe"
            keyID: 1
            worldPosition: Qt.point(3.6, -6.9)
            place { nextLevel: "Cafeteria"; offline: offline.script }
            onDescribing: described => room.described = described
        },
        ActivityObject {
            name: "Cesto"
            keyID: 2
            worldPosition: Qt.point(-3.7, -7)
            place.nextLevel: "DescricaoGatinhos"
            onDescribing: described => room.described = described
        },
        ActivityObject {
            name: "Planta"
            keyID: 3
            worldPosition: Qt.point(-4.3, -4.4)
            place.nextLevel: "AreaZen_Quintal"
            onDescribing: described => room.described = described
        },
        WorldItem {
            width: 150
            height: 170
            worldPosition: cat.position
            pivot: Qt.point(0.5, 1)
            sortingLayer: "Characters"
            sortingOrder: -worldPosition.y

            Waypoint_Moviment {
                id: cat
                position: Qt.point(2.4, -3)
                waypoint: [Qt.point(2.4, -3), Qt.point(-1.9, -2.4), Qt.point(-1.2, -6.6), Qt.point(1.2, -6.6)]
            }
            Jiggler { id: trot; enabled: !cat.stop; frequency: 14 }
            Picture { y: -50 * Math.abs(trot.wave); width: parent.width; source: "house/art/cat"; rotation: 20 * trot.wave }
        }
    ]

    OfflineNotice { id: offline }
    Toast { shown: door.estado === MoveKeyItem.Refused; phrase: "Casa/PortaFechada" }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: room.zones.menuConfirma
        sourceComponent: ConfirmPopup {
            objectName: "marketQuestion"
            shown: true
            picture: "training/art/game-mercado"
            titlePhrase: "Casa/IrMercado"
            phrase: "Casa/IrMercadoTexto"
            onAccepted: room.zones.irMercado()
            onDismissed: room.zones.ficarCasa()
        }
    }
}
