/*
 * Leads the player through the first purchase by turning store events into flowchart messages.
 * Flags and counters make each step report once and ignore events that come too early, while the
 * flowchart calls back to open the next place, product or button.
 */
#include "games/walking/market/tutorial/TutorialHandler2.h"

#include "engine/Table.h"
#include "games/walking/market/floor/TutorialGate.h"
#include "games/walking/market/rules/Shelves.h"
#include "games/walking/market/shopping/Icon_Mercado.h"
#include "games/walking/market/shopping/IconeLista.h"
#include "games/walking/market/shopping/Obj_DragNDrop.h"
#include "games/walking/market/tutorial/PlayerColissaoMercadoTutorial.h"

namespace solvira {
namespace {

constexpr double kSkipSettlingSeconds = 0.5;

}  // namespace

void TutorialHandler2::onEnable() {
    listen(PlayerColissaoMercadoTutorial::colisaoTutorial, &TutorialHandler2::acabouUltimoDialogo);
    listen(IconeLista::somILista, [this](int) { tutorialList(); });
    listen(Obj_DragNDrop::myDelegate, &TutorialHandler2::comprouItem);
    listen(Icon_Mercado::somIMercado, [this](int) { voltarMercado(); });
}

void TutorialHandler2::onStart() {
    if (visit->level != 1) setEnabled(false);
}

// Both flags live outside this object and would otherwise stay set after a tutorial that was left
// halfway.
void TutorialHandler2::onDestroy() {
    *TutorialGate::tutorialAtivo = false;
    *TutorialGate::pularAtivo = false;
}

void TutorialHandler2::AtivouTutorial() {
    *TutorialGate::tutorialAtivo = true;
}

void TutorialHandler2::iniciarJogoNormal() {
    setEnabled(false);
    QStringList places{kCheckout};
    for (const Shelf& shelf : kShelves) places.append(shelf.name);
    QStringList products;
    for (const QStringList& onShelf : table<MercadoWrapper>().mercado) products.append(onShelf);

    openPlaces = places;
    openProducts = products;
    listaAtiva = carrinhoAtivo = voltarAtivo = true;
    indicador = QString();
    podeMover();
}

void TutorialHandler2::clickSkipTutorial() {
    *TutorialGate::pularAtivo = true;
    // Running blocks are stopped before the message, so that the old dialogue does not go on
    // beside what the skip starts.
    flowchart->stopAllBlocks();
    flowchart->send("PularTutorial");
    invokeAfter(kSkipSettlingSeconds, [] { *TutorialGate::tutorialAtivo = false; });
}

void TutorialHandler2::indicarGondola() {
    // `kFirstProduct` begins with the first shelf's prefix, so the index is 0 and never
    // `kNoShelf`.
    indicador = kShelves[shelfOf(kFirstProduct)].name;
    openPlaces = QStringList{*indicador};
}

void TutorialHandler2::acabouUltimoDialogo() {
    // `exchange` returns the old value, so only the first shelf contact sends the message. It also
    // lets `tutorialList` start counting.
    if (!std::exchange(dialogoLista, true)) stepDone("Listav2");
}

void TutorialHandler2::tutorialList() {
    if (!dialogoLista) return;
    // The list's sound is raised on opening and on closing, so 1 is the first opening and 2 the
    // closing after it, when the button is shut again.
    ++ordemL;
    if (ordemL == 1) stepDone("TutorialListas2");
    if (ordemL == 2) {
        listaAtiva = false;
        stepDone("Arrastar");
    }
}

void TutorialHandler2::mostrarArrastar() {
    // The whole shelf can be dragged, but only `kFirstProduct` moves the tutorial on.
    openProducts = table<MercadoWrapper>().mercado[shelfOf(kFirstProduct)];
    indicador = kFirstProduct;
}

void TutorialHandler2::comprouItem(QString id) {
    if (id != kFirstProduct) return;
    openProducts = QStringList();
    stepDone("TutorialSairGondola2");
}

void TutorialHandler2::tutorialInventario() {
    dialogoInvetario = true;
    flowchart->send("TutorialInventario");
}

void TutorialHandler2::clicouInvetario() {
    if (!isRunning() || !dialogoInvetario || inventario) return;
    // The first press opens the cart and the second closes it, which ends these steps and locks
    // the button.
    if (++ordemI == 1) return stepDone("TutorialInventario2");
    inventario = true;
    carrinhoAtivo = false;
    stepDone("TutorialSairGondola2");
}

void TutorialHandler2::voltarMercado() {
    // Only the first return to the floor counts. The shopper is then held until something calls
    // `podeMover`.
    if (std::exchange(caixaDialogo, true)) return;
    moverChar(false);
    stepDone("TutorialCaixav2");
}

void TutorialHandler2::ativarCaixa() {
    openPlaces = QStringList{kCheckout};
}

}  // namespace solvira
