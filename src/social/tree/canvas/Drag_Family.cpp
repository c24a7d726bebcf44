/*
 * Places and scales the family in the view: fitFamily works out the opening, drags move it and
 * setZoom rescales it. The card centres in familyArea_ are unscaled, so the limits of a drag
 * multiply them by zoom. Pauses and blocks stop new drags, while one already begun lasts until
 * dragoff.
 */
#include "social/tree/canvas/Drag_Family.h"

#include <QLineF>

#include "core/help/HelpScript.h"
#include "core/help/PauseScript.h"
#include "social/tree/ArvoreClass.h"
#include "social/tree/editing/ButtonsArvore.h"

namespace solvira {

namespace {

constexpr double kPanelClosingDrag = 35;
/// How far beyond the middle of the view the outermost card can be dragged.
constexpr double kOverreach = 380;
/// The smallest size the tree opens at: three generations fit on a phone and the names stay readable.
constexpr double kLeastOpeningZoom = 0.7;

}  // namespace

FamilyView fitFamily(QRectF centres, QSizeF card, QSizeF view, QRectF free, double leastZoom) {
    const QRectF family = centres.adjusted(-card.width() / 2, -card.height() / 2, card.width() / 2, card.height() / 2);
    if (family.isEmpty() || free.isEmpty()) return {};
    // A family 1000 by 500 in a free area of 800 by 600 gives ratios 0.8 and 1.2, so zoom 0.8. At
    // 2000 wide the ratio 0.4 is raised to a leastZoom of 0.7, the family does not fit, and its
    // origin is centred instead.
    const double zoom =
        std::clamp(std::min(free.width() / family.width(), free.height() / family.height()), leastZoom, 1.0);
    const QPointF middle(view.width() / 2, view.height() / 2);
    const bool fits = family.width() * zoom <= free.width() && family.height() * zoom <= free.height();
    return {free.center() - middle - (fits ? family.center() : QPointF()) * zoom, zoom};
}

void Drag_Family::onEnable() {
    const auto pauseGame = [this](bool paused) { _pause = paused; };
    const auto DragOn = [this](bool blocked) { _dragOff = blocked; };
    listen(PauseScript::MyPause, pauseGame);
    listen(HelpScript::helpAtivo, pauseGame);
    listen(ButtonsArvore::buttonDrag, DragOn);
    listen(ArvoreClass::arvoreDragfamily, DragOn);
}

void Drag_Family::beginDrag(QPointF pointer) {
    if (!_pause && !_dragOff) drag_ = Drag{pointer, *position - pointer};
}

void Drag_Family::dragTo(QPointF pointer) {
    if (!drag_) return;
    position = keptInView(pointer + drag_->offset);
    if (QLineF(drag_->inicialPos, pointer).length() > kPanelClosingDrag) dragF();
}

void Drag_Family::fitOnce(QSizeF card) {
    // Without a free area the call leaves fitted_ false, so a later one can still fit the family.
    if (fitted_ || freeArea->isEmpty()) return;
    fitted_ = true;
    const FamilyView view = fitFamily(familyArea_, card, *viewSize, *freeArea, kLeastOpeningZoom);
    zoom = view.zoom;
    position = view.position;
}

void Drag_Family::setZoom(double factor) {
    // The old zoom is needed here, so it is replaced afterwards. Going from 1 to 2 moves position
    // (100, 0) to (200, 0).
    position = *position * factor / zoom;
    zoom = factor;
}

QPointF Drag_Family::keptInView(QPointF wanted) const {
    const QPointF slack(kOverreach, kOverreach);
    // With centres from x -200 to 600 at zoom 1, x stays between -980 and 580.
    const QPointF least = -familyArea_.bottomRight() * zoom - slack;
    const QPointF most = -familyArea_.topLeft() * zoom + slack;
    return {std::clamp(wanted.x(), least.x(), most.x()), std::clamp(wanted.y(), least.y(), most.y())};
}

}  // namespace solvira
