pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Core
import Solvira.Engine
import Solvira.Hub
import Solvira.Training
import Solvira.Ui
import Solvira.Zen

// The hub's own page: the view from the veranda, the day's training and the ways to everything else.
Item {
    id: menu

    required property HubManager hub
    required property HubTutorial tutorial
    required property DayProgress progress
    property bool giftReady: false
    readonly property alias header: header
    readonly property alias footer: footer
    readonly property alias training: training
    readonly property alias leisure: leisure
    readonly property alias freePlay: freePlay
    readonly property alias extras: extras
    readonly property alias zen: zen

    function bringIntoView() {
        hub.MostrarHub();
        scrollHub.scrollToTop();
    }

    anchors.fill: parent

    // The tiled floor comes in equal pieces, so that one drawing of a piece serves them all.
    Column {
        y: 560
        clip: true
        width: parent.width
        height: parent.height - y

        Repeater {
            model: Math.max(0, Math.ceil((menu.height - 560) / 360))

            Picture { width: menu.width; height: 360; source: "hub/art/azulejos" }
        }
    }
    Picture {
        width: parent.width
        source: "hub/art/veranda"
    }
    ScrollView {
        id: scrollHub
        x: Theme.margin
        width: menu.width - 2 * Theme.margin
        anchors.top: header.bottom
        anchors.bottom: footer.top
        spacing: 20

        // Leaves the town in view.
        Item { implicitHeight: 214 }
        PhrasePlate { opacity: menu.tutorial.fraseMotivacao ? 1 : 0 }
        TrainingSlot {
            id: training
            opacity: menu.tutorial.treinamentoDiario ? 1 : 0
            hub: menu.hub
            progress: menu.progress
            giftReady: menu.giftReady
        }
        RowLayout {
            id: leisure
            spacing: 20

            PlaceTile {
                id: freePlay
                objectName: "jogoLivreButton"
                opacity: menu.tutorial.jogosLivres ? 1 : 0
                hub: menu.hub
                picture: "hub/art/free-play"
                phrase: "Hub/Slots/JogoLivre/Titulo"
                place { nextLevel: "Seleciona_JogosLivres"; bloqueavel: true; flowchart: menu.tutorial.flowchart; saldoCarteira: header.wallet.coins }
            }
            PlaceTile {
                id: extras
                objectName: "atividadesExtrasButton"
                opacity: menu.tutorial.atividadesExtras ? 1 : 0
                hub: menu.hub
                picture: "hub/art/extras"
                phrase: "Hub/Slots/AtividadesExtras/Titulo"
                place { nextLevel: "Seleciona_Exercicios"; bloqueavel: true; flowchart: menu.tutorial.flowchart; saldoCarteira: header.wallet.coins }
            }
            HubTile {
                id: zen
                objectName: "areaZenButton"
                picture: "zen/art/icon-garden"
                phrase: "AreaZen/Titulo"
                onClicked: {
                    zenEntrance.IrParaHubOuQuintal();
                    menu.hub.eventoHubSelect(objectName);
                }

                IrParaAreaZenButton { id: zenEntrance }
            }
        }
        RowLayout {
            spacing: 20

            PlaceTile { objectName: "casaButton"; hub: menu.hub; picture: "hub/art/house"; phrase: "Hub/Slots/Casa"; place.nextLevel: "Casa 3" }
            PlaceTile { objectName: "arvoreButton"; hub: menu.hub; picture: "hub/art/family"; phrase: "Hub/Slots/Arvore"; place.nextLevel: "DescricaoArvore" }
            PlaceTile { objectName: "visualButton"; hub: menu.hub; picture: "hub/art/wardrobe"; phrase: "Hub/Slots/Visual"; place.nextLevel: "CustomizacaoPers" }
        }
        WhatsNewButton { changelog: menu.hub.changelog }
    }
    HubHeader { id: header; hub: menu.hub; tutorial: menu.tutorial }
    HubFooter {
        id: footer
        anchors.bottom: parent.bottom
        opacity: menu.tutorial.menuInferior ? 1 : 0
        hub: menu.hub
    }
}
