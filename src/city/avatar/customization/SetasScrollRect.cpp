/*
 * Turns a held arrow into steady scrolling: a press picks a stop, each update moves the panel
 * toward it, and reaching it clears it. An arrow still held then picks the next stop, while a
 * released one rests there.
 */
#include "city/avatar/customization/SetasScrollRect.h"

#include <algorithm>
#include <cmath>

namespace solvira {
namespace {

constexpr double kPixelsPerSecond = 500;

}  // namespace

SetasScrollRect::SetasScrollRect() {
    // A tap may begin and end within one frame.
    connect(this, &SetasScrollRect::clicouChanged, this, [this] {
        if (clicou && rectTransform) stop_ = nextStop();
    });
}

double SetasScrollRect::position() const {
    return rectTransform->property(axis()).toDouble();
}

double SetasScrollRect::nextStop() const {
    const bool forward = horizontal() ? direita : !cima;
    // The one unit of slack counts a panel just short of an edge as being on it: with tiles of
    // 100, both 199.5 and 200 go forward to 300, and 200.5 goes back to 100.
    const double tile = forward ? std::floor((position() + 1) / passo) + 1 : std::ceil((position() - 1) / passo) - 1;
    const double room = horizontal() ? rectTransform->property("contentWidth").toDouble() - rectTransform->width()
                                     : rectTransform->property("contentHeight").toDouble() - rectTransform->height();
    // Content smaller than the panel gives negative room, and clamp needs an upper bound no lower
    // than 0.
    return std::clamp(tile * passo, 0.0, std::max(0.0, room));
}

void SetasScrollRect::onUpdate(double delta) {
    if (!rectTransform || !(horizontal() || cima || baixo)) return;
    if (clicou && !stop_) stop_ = nextStop();
    if (!stop_) return;
    const double reach = kPixelsPerSecond * delta;
    const double remaining = *stop_ - position();
    const bool arrives = std::abs(remaining) <= reach;
    rectTransform->setProperty(axis(), arrives ? *stop_ : position() + std::copysign(reach, remaining));
    if (arrives) stop_.reset();
}

}  // namespace solvira
