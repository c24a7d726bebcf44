pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Avatar
import Solvira.Core
import Solvira.Engine
import Solvira.Hub
import Solvira.Strip
import Solvira.Training
import Solvira.Ui
import Solvira.Zen

// The hub's own page: the view from the veranda, the day's training and the ways to everything else. Its parts are
// components of this file, which the engine reads and sets up as one.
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
    // What the rows give each tile, known before they are laid out: the tiles' names are then laid out once, at their
    // width, rather than first at a button's least width.
    readonly property real tileWidth: (scrollHub.width - 2 * rowSpacing) / 3
    readonly property int rowSpacing: 20

    function bringIntoView() {
        hub.MostrarHub();
        scrollHub.scrollToTop();
    }

    // Not anchored: anchors take effect only once the page is complete, after its texts were first laid out.
    width: parent.width
    height: parent.height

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
        PhrasePlate { implicitWidth: scrollHub.width; opacity: menu.tutorial.fraseMotivacao ? 1 : 0 }
        TrainingSlot {
            id: training
            opacity: menu.tutorial.treinamentoDiario ? 1 : 0
            hub: menu.hub
            progress: menu.progress
            giftReady: menu.giftReady
        }
        RowLayout {
            id: leisure
            spacing: menu.rowSpacing

            PlaceTile {
                id: freePlay
                implicitWidth: menu.tileWidth
                objectName: "jogoLivreButton"
                opacity: menu.tutorial.jogosLivres ? 1 : 0
                hub: menu.hub
                picture: "hub/art/free-play"
                phrase: "Hub/Slots/JogoLivre/Titulo"
                nextLevel: "Seleciona_JogosLivres"
                lockable: true
                flowchart: menu.tutorial.flowchart
                coins: header.wallet.coins
            }
            PlaceTile {
                id: extras
                implicitWidth: menu.tileWidth
                objectName: "atividadesExtrasButton"
                opacity: menu.tutorial.atividadesExtras ? 1 : 0
                hub: menu.hub
                picture: "hub/art/extras"
                phrase: "Hub/Slots/AtividadesExtras/Titulo"
                nextLevel: "Seleciona_Exercicios"
                lockable: true
                flowchart: menu.tutorial.flowchart
                coins: header.wallet.coins
            }
            HubTile {
                id: zen
                implicitWidth: menu.tileWidth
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
            spacing: menu.rowSpacing

            PlaceTile { implicitWidth: menu.tileWidth; objectName: "casaButton"; hub: menu.hub; picture: "hub/art/house"; phrase: "Hub/Slots/Casa"; nextLevel: "Casa 3" }
            PlaceTile { implicitWidth: menu.tileWidth; objectName: "arvoreButton"; hub: menu.hub; picture: "hub/art/family"; phrase: "Hub/Slots/Arvore"; nextLevel: "DescricaoArvore" }
            PlaceTile { implicitWidth: menu.tileWidth; objectName: "visualButton"; hub: menu.hub; picture: "hub/art/wardrobe"; phrase: "Hub/Slots/Visual"; nextLevel: "CustomizacaoPers" }
        }
        WhatsNewButton { changelog: menu.hub.changelog }
    }
    Header { id: header; hub: menu.hub; tutorial: menu.tutorial }
    Footer {
        id: footer
        anchors.bottom: parent.bottom
        opacity: menu.tutorial.menuInferior ? 1 : 0
        hub: menu.hub
    }

    // The player's face and coins, the help and the options.
    component Header: Item {
        id: headerBar

        required property HubManager hub
        required property HubTutorial tutorial
        readonly property alias wallet: wallet
        readonly property alias help: help

        width: parent.width
        height: 204

        RowLayout {
            x: Theme.margin
            y: 24
            spacing: Theme.gapSmall
            opacity: headerBar.tutorial.informacoesSuperiores ? 1 : 0

            TapArea {
                objectName: "avatarButton"
                implicitWidth: head.size
                implicitHeight: head.size
                label: Tr.text("Hub/Slots/Visual")
                onClicked: {
                    wardrobe.clickAnimado();
                    headerBar.hub.eventoHubSelect(objectName);
                }

                ChangeLevel { id: wardrobe; nextLevel: "CustomizacaoPers" }
                AvatarHead { id: head; size: 172 }
            }
            Wallet { id: wallet }
        }
        RowLayout {
            x: headerBar.width - Theme.margin - width
            y: 24
            spacing: Theme.gapSmall
            opacity: headerBar.tutorial.botoesSuperiores ? 1 : 0

            IconButton {
                id: help
                objectName: "botaoHelp"
                glyph: "help_outline"
                phrase: "Acoes/Ajuda"
                onClicked: {
                    headerBar.hub.MostrarHelp();
                    headerBar.hub.eventoHubSelect(objectName);
                }
            }
            IconButton {
                objectName: "opcoesButton"
                glyph: "settings"
                phrase: "Opcoes/Titulo"
                onClicked: {
                    headerBar.hub.MostraMenuOpcoes();
                    headerBar.hub.eventoHubSelect(objectName);
                }
            }
        }
    }

    // The bottom menu.
    component Footer: Rectangle {
        id: footerBar

        required property HubManager hub
        property alias offline: cafeteria.offline
        readonly property alias city: city
        readonly property alias reports: reports
        readonly property alias friends: friends
        readonly property alias science: science
        readonly property real entryWidth: (width - 2 * 12) / 4

        width: parent.width
        height: 204
        color: Theme.paper

        ChangeLevel { id: strip; nextLevel: "Casa" }
        ChangeLevel { id: report; nextLevel: "Relatorio" }
        ChangeLevel { id: cafeteria; nextLevel: "Cafeteria" }
        Rectangle {
            width: parent.width
            height: Theme.stroke
            color: Theme.line
        }
        RowLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 0

            FooterEntry { implicitWidth: footerBar.entryWidth; id: city; objectName: "cidadeButton"; hub: footerBar.hub; picture: "hub/art/menu-city"; phrase: "Hub/Menu/Cidade"; onChosen: strip.clickAnimado() }
            FooterEntry { implicitWidth: footerBar.entryWidth; id: reports; objectName: "relatoriosButton"; hub: footerBar.hub; picture: "hub/art/menu-reports"; phrase: "Hub/Menu/Relatorios"; onChosen: report.clickAnimado() }
            FooterEntry { implicitWidth: footerBar.entryWidth; id: friends; objectName: "amigosButton"; hub: footerBar.hub; picture: "hub/art/menu-friends"; phrase: "Hub/Menu/Amigos"; onChosen: cafeteria.clickAnimado() }
            FooterEntry { implicitWidth: footerBar.entryWidth; id: science; objectName: "cienciaButton"; hub: footerBar.hub; picture: "hub/art/menu-science"; phrase: "Hub/Menu/Ciencia"; onChosen: footerBar.hub.MostrarCiencia() }
        }
    }

    // One way out of the bottom menu.
    component FooterEntry: TapArea {
        id: entry

        required property HubManager hub
        required property string picture

        signal chosen

        Layout.fillWidth: true
        Layout.fillHeight: true
        label: Tr.text(phrase)
        onClicked: {
            chosen();
            hub.eventoHubSelect(objectName);
        }

        Emblem {
            anchors.horizontalCenter: parent.horizontalCenter
            picture: entry.picture
            size: 120
        }
        CaptionText {
            y: 118
            width: parent.width
            text: entry.label
            centered: true
            color: Theme.primary
            font.bold: true
        }
    }

    // The rotating phrase. It always has room for two lines, so that the buttons below it never move.
    component PhrasePlate: Surface {
        Layout.fillWidth: true
        implicitHeight: 144
        color: Theme.paper

        FrasesHUB { id: phrases; onTextoFrasesMotivacaoChanged: fadeIn.restart() }
        CaptionText {
            id: words
            objectName: "textoFrasesMotivacao"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            text: phrases.textoFrasesMotivacao
            centered: true
            color: Theme.ink
        }
        NumberAnimation { id: fadeIn; target: words; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
    }

    // The day's training, with the hub's main button.
    component TrainingSlot: Card {
        id: slot

        required property HubManager hub
        required property DayProgress progress
        property bool giftReady: false
        readonly property bool done: hub.treinoConcluido

        function open(button: Item) {
            hub.MostrarTelaTreinos();
            hub.eventoHubSelect(button.objectName);
        }

        padding: Theme.gap
        spacing: Theme.gapSmall
        color: done ? Theme.successSoft : Theme.rewardSoft
        border.color: done ? Theme.success : Theme.reward
        border.width: 6

        RowLayout {
            spacing: 24

            Emblem { picture: slot.done ? "daily/art/trophy" : "daily/art/calendar"; size: 150 }
            ColumnLayout {
                spacing: 0

                HeadingText { phrase: "Desafios/Titulo"; color: slot.done ? Theme.success : Theme.ink }
                CaptionText { objectName: "treinoDescricaoText"; phrase: slot.hub.treinoDescricaoText; color: slot.done ? Theme.success : Theme.inkSoft }
            }
        }
        // What the day's state leaves hidden is not made.
        Lazy {
            Layout.fillWidth: true
            visible: active
            active: !slot.done
            sourceComponent: ColumnLayout {
                spacing: slot.spacing

                RowLayout {
                    spacing: Theme.gapSmall

                    Repeater {
                        model: slot.progress.total

                        Item {
                            id: game

                            required property int index

                            implicitWidth: 104
                            implicitHeight: 104

                            SlotDesafio { id: challenge; slotNum: game.index }
                            Emblem { picture: challenge.iconImage; size: 104 }
                            Emblem { x: 56; y: 52; size: 60; picture: challenge.concluido ? "ui/art/badge-check" : "" }
                        }
                    }
                    ProgressBar { Layout.leftMargin: Theme.gapSmall; value: slot.progress.percentage / 100 }
                    BodyText { Layout.fillWidth: false; text: slot.progress.percentage + "%"; color: Theme.primary; font.bold: true }
                }
                PrimaryButton {
                    id: start
                    objectName: "treinoDiarioButton"
                    phrase: slot.hub.treinoIniciarText
                    glyph: "play_arrow"
                    onClicked: slot.open(start)
                }
            }
        }
        Lazy {
            Layout.fillWidth: true
            visible: active
            active: slot.done
            sourceComponent: ColumnLayout {
                spacing: slot.spacing

                NextChallengeCountdown { centered: true; color: Theme.success }
                SecondaryButton {
                    id: review
                    objectName: "botaoDesafiosDoDia"
                    phrase: slot.giftReady ? "Hub/Slots/DesafiosDoDia/Presente" : "Hub/Slots/DesafiosDoDia/Ver"
                    picture: slot.giftReady ? "ui/art/gift" : ""
                    onClicked: slot.open(review)
                }
            }
        }
    }

    // A picture with its name, a third of the hub wide.
    component HubTile: TapArea {
        id: tile

        required property string picture

        Layout.fillWidth: true
        implicitHeight: 380
        label: Tr.text(phrase)

        ButtonFace {
            anchors.fill: parent
            color: Theme.card
            edgeColor: Theme.line
            edgeWidth: 3
        }
        Emblem {
            id: art
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gapSmall
            picture: tile.picture
            size: 232
        }
        CaptionText {
            y: (art.y + art.height + tile.height - Theme.lip - height) / 2
            x: Theme.gapSmall
            width: tile.width - 2 * x
            text: tile.label
            centered: true
            color: Theme.ink
            font.bold: true
        }
    }

    // A tile that leads to a place. While the place is locked it wears a lock and its price.
    component PlaceTile: HubTile {
        id: tile

        required property HubManager hub
        // Where it leads, and whether it is sold.
        required property string nextLevel
        property bool lockable: false
        property Flowchart flowchart: null
        property int coins: 0
        readonly property alias place: place

        Accessible.description: Tr.text(place.iniciarText)
        onClicked: {
            place.clickAnimado();
            hub.eventoHubSelect(objectName);
        }

        ChangeLevel {
            id: place
            nextLevel: tile.nextLevel
            bloqueavel: tile.lockable
            flowchart: tile.flowchart
            saldoCarteira: tile.coins
        }
        Emblem {
            x: tile.width - width + 4
            y: -12
            visible: place.bloqueadoObj
            picture: "ui/art/lock"
            size: 96
        }
        Lazy {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 176
            active: place.bloqueadoObj
            sourceComponent: Plate {
                objectName: tile.objectName + (place.semSaldoButton ? "SemSaldo" : "Preco")
                implicitHeight: 76
                picture: "ui/art/coin"
                text: place.price
                pixelSize: Theme.captionSize
                color: place.semSaldoButton ? Theme.paper : Theme.reward
            }
        }
    }
}
