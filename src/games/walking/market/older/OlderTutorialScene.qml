import QtQuick
import Solvira.Avatar
import Solvira.Core
import Solvira.Engine
import Solvira.Market
import Solvira.Ui

// The earlier store tutorial, led by a guide who stands on the floor.
ActivityScene {
    id: scene

    readonly property bool atShelf: store.contacts.estante !== ""

    music: MarketSounds.music
    effects: MarketSounds.effects

    MarketVisit { id: visit; order: -2; lesson: true }
    TutorialHandler {
        id: guide
        flowchart: tutorial
        moveScript: store.finder
        produtoErrado: "higiene_sabonete"
        produtoCerto: "hortifruti_tomate"
        onNinjaChanged: smoke.play()
    }
    Flowchart {
        id: tutorial

        Block {
            message: "Tutorial0"
            Say { phrase: "Jogos/Mercado/Passeio/Ola" }
            Call { onRun: store.contacts.setTutorial() }
            Call { onRun: guide.acabouDialogo01() }
            Call { onRun: guide.indicarGondola() }
            Say { phrase: "Jogos/Mercado/Passeio/Higiene"; hold: true }
            WaitUntil { condition: scene.atShelf }
            Call { onRun: guide.clickVoltar(0) }
        }
        Block {
            message: "TutorialGondolaErrada"
            Call { onRun: guide.mostrarArrastar() }
            Say { phrase: "Jogos/Mercado/Passeio/Sabonete"; hold: true }
        }
        Block {
            message: "TutorialLista"
            Call { onRun: guide.indicarLista() }
            Say { phrase: "Jogos/Mercado/Passeio/ForaDaLista"; hold: true }
        }
        Block {
            message: "TutorialLista2"
            Call { onRun: guide.indicarLista() }
            Say { phrase: "Jogos/Mercado/Passeio/SoTomate"; hold: true }
        }
        Block {
            id: leaveShelf
            message: "TutorialSairGondola"
            Call { onRun: guide.mostrarSair() }
            Say { phrase: "Jogos/Mercado/Tutorial/Sair"; hold: true }
            WaitUntil { condition: !scene.atShelf }
            Call { onRun: guide.clickVoltar(0) }
        }
        Block {
            message: "TutorialGondolaCorreta"
            Call { onRun: guide.indicarGondola() }
            Say { phrase: "Jogos/Mercado/Tutorial/Banca"; hold: true }
            WaitUntil { condition: scene.atShelf }
            Call { onRun: guide.clickVoltar(0) }
        }
        Block {
            message: "TutorialProdutoCerto"
            Call { onRun: guide.indicarProdutoCerto() }
            Say { phrase: "Jogos/Mercado/Tutorial/Arrastar"; hold: true }
        }
        Block {
            message: "TutorialInventario"
            Call { onRun: guide.indicarInventario() }
            Say { phrase: "Jogos/Mercado/Tutorial/AbrirCarrinho"; hold: true }
        }
        Block {
            message: "TutorialInventario2"
            Call { onRun: guide.indicarInventario() }
            Say { phrase: "Jogos/Mercado/Tutorial/FecharCarrinho"; hold: true }
        }
        Block {
            message: "TutorialSairGondola2"
            Play { block: leaveShelf }
        }
        Block {
            message: "TutorialCaixa"
            Call { onRun: guide.indicarCaixa() }
            Say { phrase: "Jogos/Mercado/Passeio/Fim" }
            Call { onRun: guide.acabouUltimoDialogo() }
        }
    }

    Store {
        id: store
        visit: visit
        guide: guide
        interrupted: scene.pause._pause
        topMargin: scene.topBar.height + 124
        pointedAt: guide.indicador
        iconeCarrinho.onToggled: guide.clickInventario()
    }
    WorldItem {
        parent: store.floor
        worldPosition: Qt.point(-2.4, -4)
        pivot: Qt.point(0.5, 1)
        sortingOrder: -worldPosition.y
        width: host.width
        height: host.height

        Avatar {
            id: host
            height: 340
            visible: guide.ninja
            preset: Avatar.Jardim
            mood: Avatar.Happy
        }
        Burst {
            id: smoke
            anchors.fill: parent
        }
    }
    StoreHand { store: store }
    DialogueBox {
        flowchart: scene.pause._pause ? null : tutorial
        atTop: true
        edgeMargin: scene.topBar.height
    }
}
