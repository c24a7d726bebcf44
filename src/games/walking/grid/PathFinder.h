#pragma once

#include <optional>

#include "games/walking/grid/AStarSearch.h"
#include "games/walking/grid/Map2DGrid.h"
#include "games/walking/grid/Walker.h"

namespace solvira {

/// Plans walks over the scene's floor and steers a `Walker` along them. Switching it off and on switches the walker
/// too; the walk then goes on where it stopped.
class PathFinder : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Map2DGrid, mapGrid)
    REF(solvira::Walker, mover)
    /// Searches one node every quarter of a second.
    STATE(bool, debugMode)

public:
    /// A point of the path counts as reached from this near.
    static constexpr double kSnapDistance = 0.2;

    /// Plans a walk to the cell of a world point. The walk in progress ends even when there is no way.
    void setDestination(QPointF point);
    void stopWalking();

    bool targetActive() const { return !pathReturned_.isEmpty(); }
    /// The turning points that are still ahead.
    const Path& pathReturned() const { return pathReturned_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate(double delta) override;
    void onFixedUpdate() override;
    /// While a walk is under way; a search step by step waits for its own alarm.
    bool needsFrames() const override;

    /// Takes the place of `kSnapDistance` in the fixed step.
    double fixedSnapDistance = kSnapDistance;

private:
    void findPathStep();
    void follow(double snapDistance, bool stopsAtTurns);

    std::optional<AStarSearch> search_;
    RoutineHandle steppedSearch_;
    Path pathReturned_;
};

}  // namespace solvira
