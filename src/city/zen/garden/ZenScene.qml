pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Core
import Solvira.Engine
import Solvira.Ui
import Solvira.Zen

// The garden, or an event's scene.
AppScene {
    id: root

    property alias cena: manager.cena
    // The garden has the tutorial; an event's scene has this text instead.
    property string helpPhrase
    property bool helpShown: false
    // The tutorial is made at a visit that plays some of it, or once the player asks for help.
    property bool tutorialWanted: manager.tutorialDue
    readonly property GardenTutorial tutorial: tutorialHolder.item as GardenTutorial

    function goBack() {
        if (tutorial)
            tutorial.script.Voltar();
        manager.ClicouBotaoVoltar();
    }

    function askForHelp() {
        manager.AcoesPanel();
        if (tutorial)
            tutorial.script.BtnAjuda();
        else if (root.helpPhrase !== "")
            root.helpShown = true;
        else
            root.tutorialWanted = true;
    }

    music: "zen/sound/garden"
    effects: ["core/sound/popup", "core/sound/back", "zen/sound/bloom"]

    AreaZenManager {
        id: manager
        menuLimparArea: menus.limpar
        menuEscolherCategoria: menus.categorias
        menuMostrarDecoracoes: menus.decoracoes
        menuMelhorarItem: menus.melhorar
        menuDescartarItem: menus.descartar
    }
    BackHandler { onBack: root.goBack() }

    Item {
        id: ground
        anchors.centerIn: parent
        width: 1080
        height: 2400

        // As tall as the screen, so that the rows of the picture that no screen shows are never drawn.
        Picture {
            anchors.centerIn: parent
            width: root.width
            height: root.height
            source: manager.fundo
            fillMode: Picture.Crop
        }
        Repeater {
            id: slots

            property ZenSlot first

            model: manager.slotsDecoracoesScript
            onItemAdded: (index, item) => { if (index === 0) first = item as ZenSlot; }

            ZenSlot { onImproved: root.sound.play(2) }
        }
    }
    TopBar {
        id: bar
        plated: true
        titlePhrase: manager.tituloFrase
        onBack: root.goBack()

        IconButton {
            objectName: "zenActions"
            glyph: manager.acoesGrid ? "close" : "menu"
            phrase: manager.acoesGrid ? "Acoes/Fechar" : "AreaZen/Acoes/Mais"
            onClicked: manager.AcoesPanel()
        }
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.height
        visible: manager.missingForHub > 0 && !manager.acoesGrid && !(root.tutorial && root.tutorial.speaking)
        picture: "ui/art/lock"
        pixelSize: Theme.captionSize
        text: Tr.text(manager.missingForHub === 1 ? "AreaZen/Hub/FaltaUm" : "AreaZen/Hub/Faltam").arg(manager.missingForHub)
    }
    MostrarRecursosAreaZen {
        id: counters
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapSmall
        kinds: manager.contadores
        onPicked: kind => menus.explain(kind)
    }
    // While the menu is open, a tap beside or between its buttons reaches no place of the garden; the bar's button
    // closes it.
    InputBlocker {
        anchors.topMargin: bar.height
        visible: manager.acoesGrid
    }
    Lazy {
        id: actions
        x: Theme.margin
        y: bar.height
        width: root.width - 2 * Theme.margin
        active: manager.acoesGrid
        sourceComponent: Card {
            color: Theme.paper
            elevation: 16

            SecondaryButton { objectName: "zenHighlight"; phrase: "AreaZen/Acoes/Destacar"; glyph: "touch_app"; compact: true; onClicked: manager.DestacaDecoracoes() }
            SecondaryButton { objectName: "zenHelp"; phrase: "Acoes/Ajuda"; glyph: "help"; compact: true; onClicked: root.askForHelp() }
            SecondaryButton { objectName: "zenHome"; phrase: "AreaZen/Acoes/Inicio"; glyph: "home"; compact: true; onClicked: root.go("Home") }
        }
    }

    ZenMenus { id: menus }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: root.helpShown
        sourceComponent: MessagePopup {
            objectName: "zenHelpText"
            shown: root.helpShown
            titlePhrase: manager.tituloFrase
            phrase: root.helpPhrase
            onDismissed: root.helpShown = false
        }
    }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: manager.menuAZHub
        sourceComponent: ConfirmPopup {
            objectName: "hubUnlocked"
            shown: manager.menuAZHub
            picture: "zen/art/icon-garden"
            titlePhrase: "AreaZen/Hub/Liberado"
            phrase: "AreaZen/Hub/LiberadoTexto"
            acceptPhrase: "AreaZen/Hub/Conhecer"
            rejectPhrase: "AreaZen/Hub/Ficar"
            onAccepted: root.go("AreaZen_Hub")
            onDismissed: manager.menuAZHub = false
        }
    }
    Lazy {
        id: tutorialHolder
        anchors.fill: parent
        z: Theme.spotlightZ
        active: root.helpPhrase === "" && root.tutorialWanted
        sourceComponent: GardenTutorial {
            replay: !manager.tutorialDue
            firstSlot: slots.first
            resources: counters
            menuOpen: menus.anyShown
            passage: bar.backButton
        }
    }
}
