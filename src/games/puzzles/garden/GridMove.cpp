/*
 * Runs the board: it takes a direction from the pad, asks GardenLevel what the step does, and
 * slides the gardener and the pots there over several frames. placement_ is already the end of the
 * step when it begins, and stepStart_ and t_ exist only to draw the way. Events go out at two
 * moments, the push and the move when a step begins and the planting when it lands. While
 * demonstrating_ is set these are held back, so a replay leaves the player's counts alone.
 */
#include "games/puzzles/garden/GridMove.h"

#include <algorithm>
#include <array>

#include "engine/Time.h"

namespace solvira {
namespace {

constexpr int kSomEmpurrou = 2;
constexpr int kSomBateu = 5;
constexpr double kSecondsBetweenBumps = 0.5;

bool standsAlone(const GardenLevel& level, QPoint cell) {
    return std::ranges::none_of(std::array{WalkAxes::Left, WalkAxes::Right, WalkAxes::Up, WalkAxes::Down},
                                [&](WalkAxes::Direction side) { return level.isWall(cell + WalkAxes::stepOf(side)); });
}

QPointF partWay(QPointF from, QPointF to, double t) {
    return from + (to - from) * t;
}

}  // namespace

void GridMove::load(const GardenLevel& level) {
    level_ = &level;
    columns = level.size.width();
    rows = level.size.height();

    QVariantList walls;
    for (const QPoint cell : level.obstacles)
        walls.append(QVariantMap{{"cell", QPointF(cell)}, {"alone", standsAlone(level, cell)}});
    obstacles = walls;

    QVariantList soil;
    for (const QPoint cell : level.goals) soil.append(QPointF(cell));
    goals = soil;

    QVariantList pots;
    // Pots are added and never taken away, so this expects a single call for each component.
    while (pots.size() < level.start.pots.size()) {
        pots_.push_back(addComponent<BoxPush>(level));
        pots.append(QVariant::fromValue(pots_.back()));
    }
    place(level.start);
    // Published last, when every pot already has its position and look.
    caixas = pots;
}

void GridMove::onStart() {
    // Pots that start on soil are counted here; the others have nothing to report.
    for (BoxPush* pot : pots_) pot->checkGoal(true);
}

void GridMove::onUpdate(double delta) {
    quietFor_ -= delta;
    if (!isMoving_) {
        // The pad is read only between steps, since walk would cut off a step under way.
        const WalkAxes::Direction direction = axes->take();
        if (direction != WalkAxes::None) {
            walk(direction);
        } else if (quietFor_ <= 0) {
            // The walking look goes only in a frame without a direction, so it does not flicker
            // between the steps of a held one. After a bump it lasts until the quiet is over.
            _moveu = false;
            _push = false;
        }
    }
    if (!isMoving_) return;

    // The share of the step that is done: at 3 cells a second a frame of 1/60 s adds 0.05, so a
    // step takes about 20 frames.
    t_ += delta * moveSpeed;
    t_ < 1 ? showProgress(t_) : finishStep();
}

bool GridMove::needsFrames() const {
    if (isMoving_ || quietFor_ > 0) return service<Time>().scale() > 0;
    return _moveu || _push;
}

void GridMove::walk(WalkAxes::Direction direction) {
    const GardenMove move = level_->move(placement_, WalkAxes::stepOf(direction));
    _direcao = direction;
    _moveu = true;
    _push = move.meetsPot();
    if (move.isBlocked()) return bump(move.kind);

    stepStart_ = std::exchange(placement_, move.after);
    t_ = 0;
    isMoving_ = true;
    if (_push) BoxPush::somSokoBox(kSomEmpurrou);
    if (demonstrating_) return;
    // Must come before sokogardenMoveu, whose listener adds this move to the count. The other way
    // round, an undo would give back one move too few.
    if (_push) salvarPosCaixas(stepStart_);
    sokogardenMoveu();
}

void GridMove::bump(GardenMove::Kind kind) {
    if (quietFor_ > 0) return;
    quietFor_ = kSecondsBetweenBumps;
    (kind == GardenMove::PotBlocked ? BoxPush::somSokoBox : somSokoPlayer)(kSomBateu);
}

void GridMove::finishStep() {
    // Callers may use this with no step under way, and then nothing is counted.
    if (!std::exchange(isMoving_, false)) return;
    showProgress(1);
    for (BoxPush* pot : pots_) demonstrating_ ? pot->refreshLook() : pot->checkGoal(true);
}

void GridMove::restore(const GardenPlacement& placement) {
    demonstrating_ = false;
    // This refreshes blooming for the new cells while each pot's plantado still holds the old
    // count, and the loop below settles the difference. After a hint there is none, as the replay
    // never touched plantado.
    place(placement);
    // Pots that leave the soil go first, so that the count never touches a win on its way.
    for (const bool onSoil : {false, true}) {
        for (BoxPush* pot : pots_) {
            if (pot->blooming == onSoil) pot->checkGoal(false);
        }
    }
}

void GridMove::demonstrateFrom(const GardenPlacement& placement) {
    demonstrating_ = true;
    place(placement);
}

void GridMove::celebrate() {
    _direcao = WalkAxes::Down;
    for (BoxPush* pot : pots_) pot->celebrate();
}

void GridMove::place(const GardenPlacement& placement) {
    // With both ends equal, showProgress has no way left to draw and puts everything on its cell.
    stepStart_ = placement_ = placement;
    isMoving_ = false;
    _direcao = WalkAxes::Down;
    showProgress(1);
    for (BoxPush* pot : pots_) pot->refreshLook();
}

void GridMove::showProgress(double t) {
    position = partWay(stepStart_.gardener, placement_.gardener, t);
    sortingOrder = SpriteOrderFlowers(level_->toWorld(position));
    for (int i = 0; i < std::ssize(pots_); ++i) pots_[i]->moveTo(partWay(stepStart_.pots[i], placement_.pots[i], t));
}

}  // namespace solvira
