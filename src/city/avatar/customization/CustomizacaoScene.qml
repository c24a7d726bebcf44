pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Avatar
import Solvira.Core
import Solvira.Engine
import Solvira.Ui

AppScene {
    id: scene

    function leave() { manager.VerificaMudanca("Home"); }
    function openTab(tab: string) { manager.PegarAbaAberta(tab); itens.revealCurrent(); tutorial.tabOpened(); }

    ChangeColorChar { id: skin }
    PersistirPersonagem {}
    CustomizacaoManager { id: manager; avatarManager: figure.manager; changeColorChar: skin }
    TutorialCustom {
        id: tutorial
        flowchartTutorial: flowchart
        pele: cores
        cabelo: tabs.hairTab
        seta: itens.forwardArrow
        pronto: done
    }
    CustomizacaoTutorial { id: flowchart; steps: tutorial; manager: manager }

    DressingRoom { id: room; floorY: itens.y - 20 }
    Rectangle { anchors.fill: parent; visible: tutorial.fundoTutorial; color: Theme.ink; opacity: 0.25 }
    Avatar {
        id: figure
        objectName: "figura"
        x: (scene.width - width) / 2
        y: room.rugY - height
        height: Math.min(room.rugY - bar.height, 1000)
        preset: Avatar.Player
        Accessible.role: Accessible.Graphic
        Accessible.name: Tr.text("Avatar/Figura")
    }
    TopBar {
        id: bar
        titlePhrase: "Avatar/Titulo"
        plated: true
        canGoBack: tutorial.voltarbtn
        height: 200
        onBack: scene.leave()

        IconButton {
            objectName: "helpbtn"
            visible: tutorial.helpbtn
            glyph: "help_outline"
            phrase: "Acoes/Ajuda"
            onClicked: tutorial.ReverTutorial()
        }
    }
    BackHandler { onBack: tutorial.voltarbtn ? scene.leave() : tutorial.FimTutorial() }
    CategoryTabs {
        id: tabs
        x: Theme.margin
        y: room.floorY - height - 40
        width: scene.width - 2 * x
        visible: tutorial.categorias
        current: manager.abaAberta
        withBeard: manager.masculino
        onActivated: tab => scene.openTab(tab)
    }
    ItemShelf {
        id: itens
        y: cores.y - height - Theme.gapSmall
        width: scene.width
        visible: tutorial.itens
        choices: manager.itens
        framing: manager.itemFraming
        currentIndex: manager.itemMarcado
        onActivated: index => { manager.MudarSpriteSelecao(index); tutorial.CorPele(); }
        onScrolled: tutorial.ResetarInatividade()
    }
    SwatchRow {
        id: cores
        objectName: "cor"
        y: done.y - height - 20
        width: scene.width
        height: 206
        visible: tutorial.cores && manager.coresPhrase !== ""
        titlePhrase: manager.coresPhrase
        swatches: manager.cores
        currentIndex: manager.corMarcada
        onActivated: index => { manager.MudarSpriteSelCores(index); tutorial.MostrarCategorias(); }
    }
    BodyText {
        anchors { fill: cores; leftMargin: Theme.margin; rightMargin: Theme.margin }
        visible: tutorial.cores && !cores.visible
        phrase: "Avatar/Dica"
        centered: true
        verticalAlignment: Text.AlignVCenter
    }
    PrimaryButton {
        id: done
        objectName: "pronto"
        x: Theme.margin
        y: scene.height - height - Theme.gap
        width: scene.width - 2 * x
        visible: tutorial.voltarbtn
        glyph: "check"
        phrase: "Avatar/Pronto"
        onClicked: scene.leave()
    }

    DialogueBox {
        flowchart: flowchart
        // Just above what the line is about, so that the face stays in view.
        edgeMargin: flowchart.target ? scene.height - flowchart.target.y + Theme.gapSmall : Theme.gapSmall
        skippable: true
        onSkipped: tutorial.FimTutorial()
    }
    PointingHand { target: tutorial.indicador1 }
    Lazy {
        anchors.fill: parent
        z: Theme.popupZ
        active: manager.desafioConcluido
        sourceComponent: MessagePopup {
            objectName: "tarefaConcluida"
            shown: manager.desafioConcluido
            titlePhrase: "Avatar/Tarefa/Titulo"
            phrase: "Avatar/Tarefa/Texto"
            buttonPhrase: "Acoes/Continuar"
            onDismissed: scene.leave()

            AvatarHead { Layout.alignment: Qt.AlignHCenter; size: 360; feliz: true }
        }
    }
}
