#pragma once

#include <QList>
#include <QPoint>

#include "engine/Component.h"
#include "engine/Stopwatch.h"

namespace solvira {

/// The horizontal and vertical axes that the direction pad and the arrow keys feed. A press is worth one step however
/// short it is, even during another step; only a long press walks on, so that a slow finger does not overshoot.
class WalkAxes : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Direction { None = -1, Left, Right, Up, Down };
    Q_ENUM(Direction)

    /// While set, presses are dropped.
    STATE(bool, locked)
    /// The one direction that is accepted, or `None` for all four.
    STATE(Direction, only, None)

public:
    /// The cell next to the origin in this direction.
    static QPoint stepOf(Direction direction);
    static Direction directionOf(QPoint step);

    Q_INVOKABLE void setPressed(solvira::WalkAxes::Direction direction, bool pressed);
    /// Gives false for any key but an arrow.
    Q_INVOKABLE bool setKeyPressed(int key, bool pressed);

    /// The direction to walk in now. Of two held axes the vertical one counts.
    Direction take();

protected:
    void onAwake() override;
    /// While a press waits to be taken, and while a long press walks on and game time runs. A press that is held but
    /// not yet long sets an alarm for a moment before it becomes long.
    bool needsFrames() const override;
    void onFocusChanged(bool) override { releaseAll(); }

private:
    bool accepts(Direction direction) const { return !locked && (*only == None || *only == direction); }
    /// Where the held axes lead once they have been held this long; else `None`.
    Direction walkingOn(double heldAtLeast) const;
    void releaseAll();

    QList<Direction> held_;
    Direction tapped_ = None;
    /// Game time since the last press.
    Stopwatch heldFor_;
    RoutineHandle longPress_;
};

}  // namespace solvira
