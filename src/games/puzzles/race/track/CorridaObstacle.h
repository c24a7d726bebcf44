#pragma once

#include "engine/Component.h"

namespace solvira {

struct ObstacleTemplate;

/// An obstacle or the finish line, on its way from the right edge past the runner, who stands at x = 0.
class CorridaObstacle : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The race places them.")
    STATE(QString, picture)
    STATE(bool, hitUp)
    STATE(bool, finishLine)
    STATE(double, x)
    /// From 0, standing, to 1, knocked over.
    STATE(double, fall)

public:
    static inline StaticEvent<CorridaObstacle*, bool> OnPlayerHitObstacle;

    CorridaObstacle(const ObstacleTemplate& kind, double startSpeed);

    void updateSpeed(double newSpeed) { speed = newSpeed; }
    bool isGone() const;

    double speed;
    /// The runner ran into it: it falls.
    bool hitPlayer = false;

protected:
    void onEnable() override;
    void onFixedUpdate() override;

private:
    void meetRunner();

    bool colidiuComPlayer = false;
};

}  // namespace solvira
