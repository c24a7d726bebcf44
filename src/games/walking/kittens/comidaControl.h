#pragma once

#include "engine/Component.h"

namespace solvira {

/// The cookie meter, which paces the throws: a throw empties it, and it fills again once the arm is back.
class comidaControl : public solvira::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ComidaControl)
    /// 0 to 1.
    STATE(double, fill, 1)
    /// Out of sight while the game is paused.
    STATE(bool, hidden)

public:
    /// The meter is full: a new cookie is in the hand.
    static inline StaticEvent<> biscoitoRefill;

    /// Keeps the meter from filling, apart from the game's pause.
    void hold(bool held) { held_ = held; }
    /// Fills again from empty.
    void restart();

protected:
    void onEnable() override;
    void onFixedUpdate() override;
    /// While the meter fills.
    bool needsFrames() const override { return !hidden && !held_ && _refill; }

private:
    void pauseGame(bool paused) { hidden = paused; }

    bool held_ = false;
    bool _refill = false;
};

}  // namespace solvira
