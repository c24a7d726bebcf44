pragma ComponentBehavior: Bound
import QtQuick
import Solvira.Engine
import Solvira.Market
import Solvira.Training
import Solvira.Ui

// The store: shop from memory, and reach the checkout before closing time.
GameScene {
    id: scene

    readonly property bool interrupted: pause._pause || help._helpon

    manager: GameManager_Mercado { id: game; visit: visit; listaScript: store.lista; flowchart: tutorial }
    music: MarketSounds.music
    effects: MarketSounds.effects
    helpPhrases: ["Jogos/Mercado/Ajuda1", "Jogos/Mercado/Ajuda2", "Jogos/Mercado/Ajuda3", "Jogos/Mercado/Ajuda4"]
    endless: true
    resultDelay: store.lista.linhas.length > 3 ? 4 : 2.5
    resultNote: store.lista.esquecidos ? Tr.text("Jogos/Mercado/Faltou").arg(store.lista.esquecidos) : ""
    pause._stopWorking: game.ended || closing._mercadoFechar || store.iconeLista.ativa
    dialogue.atTop: true
    dialogue.edgeMargin: topBar.height
    dialogue.skippable: tutorial.teaching
    dialogue.onSkipped: guide.clickSkipTutorial()
    dialogue.flowchart: interrupted ? null : tutorial

    status: GameClock {
        visible: !game.ended && !tutorial.speaking && !(scene.pause._pause && visit.level > 2)
        text: closing.textoTempo
        countsDown: true
        remaining: closing.barraTempo
    }
    backdrop: Store {
        id: store
        visit: visit
        guide: guide
        listMenu: listMenu
        interrupted: scene.interrupted
        topMargin: scene.topBar.height + 124
        pointedAt: hints.indicadorDicas || guide.indicador || (tutorial.explainsHints ? "Dica" : "")
        lista.onPaid: game.ShowInfo()
        iconeCarrinho.onToggled: guide.clicouInvetario()

        hintButton: RowButton {
            objectName: "hintButton"
            parent: store.buttonRow
            visible: !visit.training && !tutorial.teaching && !store.sheetOpen
            enabled: hints.dicasRestantes > 0 && !closing._mercadoFechar
            phrase: "Jogos/Mercado/Dica"
            glyph: "lightbulb_outline"
            onClicked: hints.VerificaCompra()

            CountBadge { count: hints.dicasRestantes }
        }
    }
    overlays: [
        // Made only when the store closes on the player, as are the popups.
        Lazy {
            anchors.centerIn: parent
            active: closing.avisoMercadoFechou
            sourceComponent: Plate {
                objectName: "closedNotice"
                phrase: "Jogos/Mercado/Fechou"
                glyph: "schedule"
                color: Theme.rewardSoft
                pixelSize: Theme.titleSize
            }
        },
        StoreHand { store: store },
        // The popups too are made when they are first asked for.
        Lazy {
            anchors.fill: parent
            z: Theme.popupZ
            active: store.contacts.confirCaixa && !game.ended
            sourceComponent: ConfirmPopup {
                objectName: "checkoutBox"
                shown: true
                picture: "market/art/cart"
                titlePhrase: "Jogos/Mercado/CaixaTitulo"
                phrase: "Jogos/Mercado/CaixaTexto"
                acceptPhrase: "Jogos/Mercado/Finalizar"
                rejectPhrase: "Jogos/Mercado/ContinuarComprando"
                onAccepted: store.lista.Caixa()
                onDismissed: store.contacts.caixa(true)
            }
        },
        CoinPanelSlot {
            z: Theme.popupZ
            name: "listPanel"
            handler: listMenu
            titlePhrase: "Jogos/Mercado/VerLista"
            phrase: "Jogos/Mercado/VerListaTexto"
        },
        CoinPanelSlot {
            z: Theme.popupZ
            name: "hintPanel"
            handler: hintMenu
            titlePhrase: "Jogos/Mercado/Dica"
            phrase: "Jogos/Mercado/DicaTexto"
        }
    ]

    MarketVisit { id: visit; order: -2 }
    TempoMercado {
        id: closing
        visit: visit
        held: game.ended || tutorial.speaking
        on_MercadoFecharChanged: scene.sound.play(MarketSounds.closing)
    }
    MoedasHandler {
        id: listMenu
        custos: [3]
        holdsTime: true
        onShownChanged: hints.desativaIndicador()
        onPurchased: {
            store.iconeLista.TaskOnClick();
            game.eventoAnalyticsCompra("lista", custo);
        }
    }
    MoedasHandler {
        id: hintMenu
        custos: [1]
        holdsTime: true
        onDeclined: hints.TaskOnClick2()
        onPurchased: {
            hints.TaskOnClick();
            game.eventoAnalyticsCompra("dica", custo);
        }
    }
    IconeDicas { id: hints; lista: store.lista; player: store.contacts; menuMoedasDicas: hintMenu }

    TutorialHandler2 { id: guide; visit: visit; flowchart: tutorial; moveScript: store.finder }
    PlayerColissaoMercadoTutorial { id: guidedContacts; visit: visit; listaScript: store.lista }
    TutorialMercado { id: advice; order: 1; visit: visit; flowchartTutorial: tutorial; listaScript: store.lista }
    StoreTutorial { id: tutorial; guide: guide; advice: advice; contacts: store.contacts; guidedContacts: guidedContacts }
}
