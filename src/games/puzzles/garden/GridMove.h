#pragma once

#include <QVariantList>
#include <vector>

#include "games/puzzles/garden/BoxPush.h"
#include "games/puzzles/garden/GardenLevel.h"
#include "games/puzzles/garden/WalkAxes.h"

namespace solvira {

/// The gardener, who walks from cell to cell and pushes the pots, and the level as the scene draws it.
class GridMove : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::WalkAxes, axes)
    /// Cells a second.
    STATE(double, moveSpeed, 3)

    STATE(int, columns)
    STATE(int, rows)
    /// Each has a `cell`, and is `alone` when it touches no other wall.
    STATE(QVariantList, obstacles)
    STATE(QVariantList, goals)
    /// The `BoxPush` of each pot.
    STATE(QVariantList, caixas)

    /// In cells.
    STATE(QPointF, position)
    STATE(int, sortingOrder)
    STATE(solvira::WalkAxes::Direction, _direcao, WalkAxes::Down)
    STATE(bool, _moveu)
    STATE(bool, _push)

public:
    /// A push begins, from this placement; its step has not been counted yet.
    static inline StaticEvent<GardenPlacement> salvarPosCaixas;
    /// One of the player's steps begins.
    static inline StaticEvent<> sokogardenMoveu;
    static inline SoundEvent somSokoPlayer;

    /// Sets the level up. It must outlive this component.
    void load(const GardenLevel& level);
    const GardenLevel& level() const { return *level_; }
    /// Where everything stands, or will when the present step ends.
    const GardenPlacement& placement() const { return placement_; }
    bool isMoving() const { return isMoving_; }

    /// Ends the present step at once.
    void finishStep();
    /// Puts everything in place for play, and counts the planted pots again in silence.
    void restore(const GardenPlacement& placement);
    /// Puts everything in place for a demonstration, in which no step and no planting counts, until `restore`.
    void demonstrateFrom(const GardenPlacement& placement);
    /// Takes one step, or bumps.
    void walk(WalkAxes::Direction direction);
    void celebrate();

protected:
    void onStart() override;
    void onUpdate(double delta) override;
    /// During a step or the quiet after a bump, while game time runs, and until the look of a step is let go of. A
    /// press on the pad keeps the frames coming by itself.
    bool needsFrames() const override;

private:
    void place(const GardenPlacement& placement);
    void showProgress(double t);
    void bump(GardenMove::Kind kind);

    const GardenLevel* level_ = nullptr;
    std::vector<BoxPush*> pots_;
    GardenPlacement stepStart_;
    GardenPlacement placement_;
    double t_ = 0;
    double quietFor_ = 0;
    bool isMoving_ = false;
    bool demonstrating_ = false;
};

}  // namespace solvira
