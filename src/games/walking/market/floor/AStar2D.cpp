/*
 * Turns taps on the floor and the shelves into destinations while the finder runs and the tutorial
 * allows it. When the time is up, holds lose their force, and after kClosingDelay the shopper is
 * sent to the checkout.
 */
#include "games/walking/market/floor/AStar2D.h"

#include "games/walking/market/floor/GondolaClick.h"
#include "games/walking/market/floor/TutorialGate.h"
#include "games/walking/market/floor/tempoMercado.h"

namespace solvira {
namespace {

constexpr double kFixedSnapDistance = 0.1;
constexpr double kClosingDelay = 1;

}  // namespace

AStar2D::AStar2D() {
    fixedSnapDistance = kFixedSnapDistance;
}

void AStar2D::onAwake() {
    hearing_.push_back(GondolaClick::gondolaPos.subscribe([this](QPointF point, const QString&) { tap(point); }));
    hearing_.push_back(tempoMercado::parou.subscribe([this] { timeOut(); }));
}

bool AStar2D::acceptsTaps() const {
    return isRunning() && !_timeOver && !TutorialGate::refusesTaps();
}

void AStar2D::tap(QPointF point) {
    if (acceptsTaps()) setDestination(point);
}

void AStar2D::hold(Hold reason, bool held) {
    if (held) {
        holds_.insert(reason);
    } else {
        holds_.erase(reason);
    }
    // With both List and Cart held, lifting Cart alone leaves her standing.
    setEnabled(holds_.empty() || _timeOver);
}

void AStar2D::timeOut() {
    // Refuses taps from here on, so none can replace the checkout as her destination.
    _timeOver = true;
    setEnabled(true);
    invokeAfter(kClosingDelay, [this] { moveToCaixa(); });
}

void AStar2D::moveToCaixa() {
    headingToCheckout_ = true;
    setDestination(kCheckoutPoint);
}

}  // namespace solvira
