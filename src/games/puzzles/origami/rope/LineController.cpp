#include "games/puzzles/origami/rope/LineController.h"

#include <QLineF>

#include "games/puzzles/origami/rope/nodesScript.h"

namespace solvira {
namespace {

/// In world units.
constexpr double kPinReach = 0.13;

void discardPiece(WorldItem* piece) {
    // Not at once: it may be the very node that is reporting a contact.
    piece->setVisible(false);
    piece->deleteLater();
}

}  // namespace

std::vector<QPointF> LineController::nodePositions() const {
    std::vector<QPointF> positions;
    for (const Segment& segment : segments_) {
        for (const WorldItem* node : segment.nodesList) positions.push_back(node->worldPosition);
    }
    return positions;
}

void LineController::CriarPin(QPointF position) {
    if (!segments_.empty()) tip_ = *segments_.back().pin->worldPosition;
    segments_.push_back({spawn(*pin, position, 0), {}});
    strung = true;
}

void LineController::RemoveNodes() {
    if (segments_.empty()) return;
    for (WorldItem* node : segments_.back().nodesList) discardPiece(node);
    discardPiece(segments_.back().pin);
    segments_.pop_back();
    tip_.reset();
    strung = !segments_.empty();
}

void LineController::onFixedUpdate() {
    if (tip_) addNode();
}

void LineController::addNode() {
    Segment& segment = segments_.back();
    const QPointF goal = segment.pin->worldPosition;
    QLineF link(*tip_, goal);
    link.setLength(nodesScript::kLength);

    WorldItem* lastNode = segment.nodesList.empty() ? segments_[segments_.size() - 2].pin : segment.nodesList.back();
    if (auto* formerTip = lastNode->findChild<nodesScript*>()) formerTip->toPin->connectedBody = nullptr;

    // QLineF measures angles as if y pointed down, which turns the world's into the screen's.
    WorldItem* node = segment.nodesList.emplace_back(spawn(*nodes, link.p2(), link.angle()));
    const bool caughtUp = QLineF(link.p2(), goal).length() <= kPinReach;
    nodesScript& script = *node->findChild<nodesScript*>();
    script.toPrevious->connectedBody = lastNode->findChild<Collider*>();
    script.toPin->connectedBody = segment.pin->findChild<Collider*>();
    // A growing rope is held out straight; a whole one hangs from the pin itself.
    script.toPin->connectedAnchor = caughtUp ? QPointF() : link.p2() - goal;
    tip_ = caughtUp ? std::nullopt : std::optional(link.p2());
}

WorldItem* LineController::spawn(QQmlComponent& from, QPointF position, double rotation) const {
    auto* piece = static_cast<WorldItem*>(from.create(from.creationContext()));
    piece->worldPosition = position;
    piece->setRotation(rotation);
    piece->setParent(item());
    piece->setParentItem(item());
    return piece;
}

}  // namespace solvira
