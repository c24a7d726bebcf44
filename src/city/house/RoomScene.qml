pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Avatar
import Solvira.Core
import Solvira.Engine
import Solvira.House
import Solvira.Ui

// A room of the house. Its picture is centred on the world's origin, at 100 px a unit; `furniture` lies in that world.
ActivityScene {
    id: room

    property string titlePhrase
    property alias background: picture.source
    property alias furniture: view.data
    property alias start: walker.position
    property alias otherRoom: zones.sceneName2
    property alias objectCount: highlights.maximoObjs
    readonly property alias walker: walker
    readonly property alias zones: zones
    readonly property bool busy: zones.menuConfirma || zones.scanObject || zones.fade || bars.showAttributes
    // The activity object whose description is open.
    property ActivityObject described

    signal floorPressed(point worldPoint)

    music: "house/sound/home"
    effects: ["core/sound/popup", "core/sound/back"]
    helpPhrases: ["Casa/Ajuda/Andar", "Casa/Ajuda/Objetos", "Casa/Ajuda/Personagem"]
    canRestart: false
    pauseTitlePhrase: "Pausa/EmPausa"
    quitPhrase: "Casa/Sair"
    pause._stopWorking: busy
    barContent: Plate { phrase: room.titlePhrase; pixelSize: Theme.headingSize }

    Waypoint_2 { id: walker; walkArea: !room.busy }
    PlayerColissionHouse { id: zones; walker: walker; sceneName: "DescricaoMercado" }
    PlayerAttributes_Display { id: bars }
    ControlAnim { id: highlights }
    ChangeGameID { gameID: "Casa" }

    WorldView {
        id: view
        anchors.fill: parent
        sortingLayers: ["Floor", "Furniture", "Characters"]
        scale: bars.showAttributes ? 1.1 : 1

        Behavior on scale {
            SequentialAnimation {
                NumberAnimation { duration: Theme.gentle }
                ScriptAction { script: room.navigation.animatioHandler() }
            }
        }
        Picture { id: picture; anchors.fill: parent; fillMode: Picture.Crop }
        MouseArea {
            anchors.fill: parent
            onClicked: mouse => {
                highlights.press(mouse.y, height);
                walker.press(view.toWorld(Qt.point(mouse.x, mouse.y)));
                room.floorPressed(view.toWorld(Qt.point(mouse.x, mouse.y)));
            }
        }
        WorldItem {
            worldPosition: Qt.point(0, -3.7)

            Collider { tag: "walkArea"; trigger: true; size: Qt.size(9.4, 5) }
        }
        WorldItem {
            width: 180
            height: 480
            worldPosition: walker.position
            pivot: Qt.point(0.5, 1)
            sortingLayer: "Characters"
            sortingOrder: -worldPosition.y

            TapArea {
                objectName: "avatarButton"
                anchors.fill: parent
                label: Tr.text("Casa/Atributos/Titulo")
                onClicked: bars.press()

                Avatar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: parent.height
                    preset: Avatar.Player
                    pose: walker.move ? Avatar.Walk : Avatar.Stand
                    facing: !walker.move ? Avatar.Front
                          : Math.abs(walker.heading.x) > 0.6 ? (walker.heading.x > 0 ? Avatar.Right : Avatar.Left)
                          : walker.heading.y > 0 ? Avatar.Back : Avatar.Front
                }
            }
        }
    }
    RowLayout {
        x: Theme.margin
        y: room.height - height - Theme.margin
        width: room.width - 2 * Theme.margin
        spacing: 24

        SecondaryButton { objectName: "homeButton"; phrase: "Casa/Inicio"; glyph: "home"; compact: true; onClicked: room.go("Home") }
        SecondaryButton { objectName: "townButton"; phrase: "Casa/Cidade"; glyph: "location_city"; compact: true; onClicked: room.go("Casa") }
    }

    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: room.described !== null
        sourceComponent: ConfirmPopup {
            objectName: "description"
            shown: true
            picture: room.described ? room.described.picture : ""
            titlePhrase: room.described ? room.described.phrases + "/Nome" : ""
            phrase: room.described ? room.described.phrases + "/Descricao" : ""
            acceptPhrase: "Casa/Vamos"
            rejectPhrase: "Acoes/AgoraNao"
            onAccepted: room.described.enter()
            onDismissed: room.described.close()
        }
    }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: bars.playerAttributes
        sourceComponent: MessagePopup {
            objectName: "attributes"
            shown: true
            titlePhrase: "Casa/Atributos/Titulo"
            phrase: "Casa/Atributos/Texto"
            buttonPhrase: "Acoes/Fechar"
            onDismissed: bars.press()

            Repeater {
                model: ["Logica", "Memoria", "Orientacao", "Foco", "Coordenacao", "Velocidade"]

                ColumnLayout {
                    id: bar

                    required property string modelData
                    required property int index

                    spacing: 0

                    BodyText { phrase: "Casa/Atributos/" + bar.modelData; font.bold: true }
                    ProgressBar { value: bars.fills[bar.index] }
                }
            }
        }
    }
}
