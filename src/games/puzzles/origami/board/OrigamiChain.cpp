/*
 * Turns finger positions into a chain of slots. The first figure entered starts the chain at once;
 * later ones queue in `candidates_` and are judged one by one as the rope catches up. A lifted
 * finger, an invalid step or a rope that crosses itself ends the chain in `SoltarClick`, which
 * hands it to the board if it is long enough. Whenever the board stops accepting chains, the chain
 * is dropped uncollected.
 */
#include "games/puzzles/origami/board/OrigamiChain.h"

#include "engine/Log.h"
#include "games/puzzles/origami/OrigamiSounds.h"
#include "games/puzzles/origami/rope/nodesScript.h"

namespace solvira {

void OrigamiChain::onEnable() {
    listen(nodesScript::CruzouaLinha, &OrigamiChain::CruzouaLinha);
}

void OrigamiChain::SegurarClick(QPointF point) {
    finger_ = point;
    noteEnteredFigure();
}

void OrigamiChain::liftFinger() {
    finger_.reset();
    slotUnderFinger_ = 0;
    if (!board->acceptsChains()) clear();
    while (!candidates_.empty()) GetOrigami();
    SoltarClick();
}

void OrigamiChain::onUpdate(double) {
    if (!board->acceptsChains()) clear();
    // A finger that came down too early starts its chain as soon as the board is ready.
    noteEnteredFigure();
    if (!candidates_.empty() && rope->lineOrigami()) GetOrigami();
}

void OrigamiChain::noteEnteredFigure() {
    const int slot = finger_ && board->acceptsChains() ? board->touchedSlot(*finger_) : 0;
    // A finger that stays on a figure enters it once. Passing over a gap resets the slot to 0, so
    // coming back counts as entering again.
    if (slot == std::exchange(slotUnderFinger_, slot) || slot == 0) return;
    if (chain_.empty()) {
        AddSeguencia(slot);
    } else {
        candidates_.push_back(slot);
    }
}

void OrigamiChain::GetOrigami() {
    const int candidate = candidates_.front();
    candidates_.pop_front();
    // The chain has at least one slot here: figures queue only behind a started chain, and `clear`
    // empties both.
    switch (chainStep(board->layout(), chain_, candidate)) {
        case ChainStep::Ignore: break;
        case ChainStep::Append: AddSeguencia(candidate); break;
        case ChainStep::StepBack:
            logInfo("Volta um movimento");
            OrigamiSounds::play(OrigamiSounds::StepBack);
            removeLast();
            break;
        case ChainStep::Invalid:
            logInfo("Movimento Invalido");
            // A chain of three or more is still collected by the release below, so it gets no
            // error sound.
            if (std::ssize(chain_) < kShortestChain) OrigamiSounds::play(OrigamiSounds::Invalid);
            SoltarClick();
            break;
    }
}

void OrigamiChain::AddSeguencia(int slot) {
    chain_.push_back(slot);
    board->figureAt(slot)->chained = true;
    rope->CriarPin(board->targets().positionOf(slot));
    OrigamiSounds::play(OrigamiSounds::Pin);
}

void OrigamiChain::removeLast() {
    if (Origami* figure = board->figureAt(chain_.back())) figure->chained = false;
    chain_.pop_back();
    rope->RemoveNodes();
}

void OrigamiChain::CruzouaLinha() {
    if (chain_.empty()) return;
    logInfo("Moveimento Invalido");
    // The link that caused the crossing does not count: four figures leave three to collect, three
    // leave two and nothing is collected.
    removeLast();
    SoltarClick();
}

void OrigamiChain::SoltarClick() {
    // Copied first, because `clear` empties the chain along with its marks and its rope.
    const std::vector<int> released = chain_;
    clear();
    if (std::ssize(released) < kShortestChain) return;
    board->collectChain(released);
    AcertoSequencia(static_cast<int>(released.size()));
}

void OrigamiChain::clear() {
    candidates_.clear();
    while (!chain_.empty()) removeLast();
}

}  // namespace solvira
