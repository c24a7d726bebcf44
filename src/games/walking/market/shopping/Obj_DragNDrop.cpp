/*
 * Lets one product at a time be dragged to the cart. The events are shared by all products, so
 * taking one blocks the rest until it is let go.
 */
#include "games/walking/market/shopping/Obj_DragNDrop.h"

namespace solvira {
namespace {

constexpr int kPickSound = 6;

}  // namespace

void Obj_DragNDrop::onEnable() {
    notMove = false;
    listen(itemSelect, [this](bool held) { notMove = held; });
}

void Obj_DragNDrop::press(QPointF point) {
    SoundObj(kPickSound);
    if (notMove) return;
    position = point;
    _selected = true;
    itemSelect(true);
}

void Obj_DragNDrop::drag(QPointF point) {
    if (!_selected) return;
    position = point;
    if (carrinho->contains(point)) JogarItemNocarrinho();
}

void Obj_DragNDrop::JogarItemNocarrinho() {
    // Letting go first clears `_selected`, so further movement cannot drop the same product again.
    letGo();
    myDelegate(produto);
}

void Obj_DragNDrop::letGo() {
    // Only the held product may announce its release; any other would unblock the rest too early.
    if (!_selected) return;
    _selected = false;
    itemSelect(false);
}

}  // namespace solvira
