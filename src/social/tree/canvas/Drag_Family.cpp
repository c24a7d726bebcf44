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

}  // namespace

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

void Drag_Family::setZoom(double factor) {
    position = *position * factor / zoom;
    zoom = factor;
}

QPointF Drag_Family::keptInView(QPointF wanted) const {
    const QPointF slack(kOverreach, kOverreach);
    const QPointF least = -familyArea_.bottomRight() * zoom - slack;
    const QPointF most = -familyArea_.topLeft() * zoom + slack;
    return {std::clamp(wanted.x(), least.x(), most.x()), std::clamp(wanted.y(), least.y(), most.y())};
}

}  // namespace solvira
