pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Solvira.Market
import Solvira.Training
import Solvira.Ui

// The store with its shopper, shelves, list, cart and buttons. It fills a scene, behind the top bar.
Item {
    id: store

    required property MarketVisit visit
    required property StoreGuide guide
    property MoedasHandler listMenu
    // The scene's own button for the `buttonRow`.
    property Item hintButton
    // During pause and help nothing shows that would help to remember.
    property bool interrupted: false
    property real topMargin
    // A key of `pointables`, or a product's id.
    property string pointedAt

    readonly property alias finder: finder
    readonly property alias contacts: contacts
    readonly property alias lista: lista
    readonly property alias iconeLista: iconeLista
    readonly property alias iconeCarrinho: iconeCarrinho
    readonly property alias floor: floor
    // Null until the shopper first stands at a shelf.
    readonly property ShelfPanel shelfPanel: shelfHolder.item as ShelfPanel
    readonly property alias buttonRow: buttonRow
    readonly property bool sheetOpen: iconeLista.ativa || iconeCarrinho._dentroCarrinho
    readonly property bool atShelf: contacts.estante !== "" && !interrupted && !sheet.active
    // The guide's words cover the names at the top.
    readonly property bool topCovered: guide.flowchart !== null && guide.flowchart.speaking
    readonly property var pointables: Object.assign({ Voltar: backButton, Lista: listButton, Carrinho: cartButton, Dica: hintButton },
                                                    floor.places)

    anchors.fill: parent

    PlayerMoviment_Mercado { id: walker; position: Qt.point(-0.25, -3.25); speed: 3.5 }
    AStar2D { id: finder; mapGrid: floor.grid; mover: walker }
    PlayerCollision { id: contacts; visit: store.visit; playerMotion: finder }
    ListaScript { id: lista; order: -1; visit: store.visit }
    IconeLista { id: iconeLista; visit: store.visit; player: walker; menuMoedasLista: store.listMenu }
    Icon_Carrinho { id: iconeCarrinho; playerMotion: finder }
    Icon_Mercado { id: iconeVoltar }

    StoreFloor {
        id: floor
        visible: !store.atShelf
        walker: walker
        openPlaces: store.guide.openPlaces
        labelled: !store.interrupted && !sheet.active
        backRowCovered: store.topCovered
        onTapped: point => finder.tap(point)
    }
    Lazy {
        id: shelfHolder
        anchors.fill: parent
        active: false
        sourceComponent: ShelfPanel {
            visible: store.atShelf
            shelf: contacts.estante
            titled: !store.topCovered
            lista: store.lista
            openProducts: store.guide.openProducts
            topMargin: store.topMargin
            bottomMargin: store.height - buttonRow.y
        }
    }
    // Made in the change that brings the shopper to a shelf, and kept.
    Binding { target: shelfHolder; property: "active"; value: true; when: contacts.estante !== ""; restoreMode: Binding.RestoreNone }
    Lazy {
        id: sheet
        anchors.fill: parent
        active: (store.sheetOpen || lista.checkedOut) && !store.interrupted
        sourceComponent: ListSheet {
            kind: lista.checkedOut ? ListSheet.Receipt : iconeLista.ativa ? ListSheet.List : ListSheet.Cart
            lines: kind === ListSheet.Cart ? lista.compras : lista.linhas
            topMargin: store.topMargin
        }
    }
    RowLayout {
        id: buttonRow
        x: Theme.gap
        y: store.height - height - Theme.gap
        width: store.width - 2 * Theme.gap
        height: 176
        visible: !lista.checkedOut
        spacing: 20

        RowButton {
            id: backButton
            objectName: "backToFloorButton"
            visible: contacts.estante !== "" && !store.sheetOpen
            enabled: store.guide.voltarAtivo
            phrase: "Acoes/Voltar"
            glyph: "arrow_back"
            filled: true
            silent: true
            onClicked: iconeVoltar.press()
        }
        RowButton {
            id: listButton
            objectName: "listButton"
            visible: !iconeCarrinho._dentroCarrinho
            enabled: store.guide.listaAtiva
            phrase: filled ? "Acoes/Fechar" : "Jogos/Mercado/Lista"
            glyph: filled ? "close" : "assignment"
            filled: iconeLista.ativa
            silent: true
            onClicked: iconeLista.ativaLista()

            CountBadge { visible: count > 0 && !listButton.filled; count: iconeLista.acessoFree }
        }
        RowButton {
            id: cartButton
            objectName: "cartButton"
            visible: !iconeLista.ativa
            enabled: store.guide.carrinhoAtivo
            phrase: filled ? "Acoes/Fechar" : "Jogos/Mercado/Carrinho"
            glyph: filled ? "close" : "shopping_cart"
            filled: iconeCarrinho._dentroCarrinho
            onClicked: iconeCarrinho.botaoApertado()

            CountBadge { visible: count > 0 && !cartButton.filled; count: lista.listaCompra.length }
        }
    }
}
