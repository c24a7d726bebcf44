/*
 * Leads the tutorial in step with the flowchart: a finished action is reported by name through
 * stepDone(), and the invokable methods take the next cue. `ordem` counts the steps around the
 * shelves, while three flags tell the first use of the list, the cart and a product from later
 * ones. What she may reach at each point is narrowed through `openPlaces` and `openProducts`.
 */
#include "games/walking/market/older/TutorialHandler.h"

#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "games/walking/market/rules/Shelves.h"
#include "games/walking/market/shopping/Icon_Mercado.h"
#include "games/walking/market/shopping/IconeLista.h"
#include "games/walking/market/shopping/Obj_DragNDrop.h"

namespace solvira {
namespace {

constexpr double kOpeningDelay = 0.5;

// The values that `ordem` passes through; from 3 on, nextStep() goes to the checkout.
enum Step { AtWrongShelf, LeftWrongShelf, AtRightShelf };

}  // namespace

// A product that stands on no shelf gives an empty name.
QString TutorialHandler::shelfNameOf(const QString& produto) {
    const int shelf = shelfOf(produto);
    return shelf == kNoShelf ? QString() : kShelves[shelf].name;
}

void TutorialHandler::onEnable() {
    listen(IconeLista::somILista, [this](int) { clickList(); });
    listen(Icon_Mercado::somIMercado, &TutorialHandler::clickVoltar);
    listen(Obj_DragNDrop::myDelegate, [this](const QString&) { pegouitemErrado(); });
}

void TutorialHandler::onStart() {
    invokeAfter(kOpeningDelay, [this] { PrimeiroPasso(); });
}

void TutorialHandler::PrimeiroPasso() {
    ninja = true;
    flowchart->send("Tutorial0");
}

void TutorialHandler::acabouDialogo01() {
    openPlaces = QStringList{shelfNameOf(produtoErrado)};
    podeMover();
}

void TutorialHandler::pegouitemErrado() {
    openProducts = QStringList();
    // The exchange returns the old flag, so the first product leads to the list and later ones to
    // the cart.
    stepDone(std::exchange(pegouItem, true) ? "TutorialInventario" : "TutorialLista");
}

void TutorialHandler::clickList() {
    // The first tap only reports and leaves the list active. The second shuts it and sends her out
    // of the shelf.
    if (!std::exchange(listaS, true)) return stepDone("TutorialLista2");
    listaAtiva = false;
    stepDone("TutorialSairGondola");
}

void TutorialHandler::indicarProdutoCerto() {
    listaAtiva = false;
    indicador = *produtoCerto;
}

void TutorialHandler::clickInventario() {
    // Two taps as with the list, here for the cart.
    if (!std::exchange(inventario, true)) return stepDone("TutorialInventario2");
    carrinhoAtivo = false;
    stepDone("TutorialSairGondola2");
}

void TutorialHandler::clickVoltar(int i) {
    logInfo(QString::number(ordem));
    // Once `openPlaces` has been replaced by the right shelf alone, removing the wrong one changes
    // nothing.
    if (i == Icon_Mercado::kBackSound)
        openPlaces.edit([this](auto& open) { open.removeAll(shelfNameOf(produtoErrado)); });
    if (i == 0) nextStep();
}

void TutorialHandler::nextStep() {
    voltarAtivo = false;
    // The switch sees the old count, but `ordem` has already moved on when stepDone() runs. After
    // the first call it is 1, so indicarGondola() then points at the right shelf.
    switch (ordem++) {
        case AtWrongShelf: openProducts = QStringList{*produtoErrado}; return stepDone("TutorialGondolaErrada");
        case LeftWrongShelf:
            openPlaces = QStringList{shelfNameOf(produtoCerto)};
            return stepDone("TutorialGondolaCorreta");
        case AtRightShelf:
            openPlaces = QStringList();
            openProducts = QStringList{*produtoCerto};
            moverChar(false);
            return stepDone("TutorialProdutoCerto");
        default: return stepDone("TutorialCaixa");
    }
}

void TutorialHandler::acabouUltimoDialogo() {
    ninja = false;
    scenes().load(kPlanningScene);
}

}  // namespace solvira
