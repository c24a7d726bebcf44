#pragma once

#include "city/house/HouseItem.h"
#include "core/sound/SoundEvent.h"
#include "engine/Stopwatch.h"

namespace solvira {

/// Lights up one activity object now and then, and on a tap those in the tapped half of the screen.
class ControlAnim : public solvira::HouseItem {
    Q_OBJECT
    QML_ELEMENT
    STATE(double, tempoMax, 8)
    STATE(int, maximoObjs)

public:
    /// True for the upper half.
    static inline StaticEvent<bool> indicar;
    /// With a `keyID`.
    static inline StaticEvent<int> escolhe;

    Q_INVOKABLE void press(double y, int screenHeight);

protected:
    void onStart() override;
    void setPaused(bool paused) override;

private:
    /// Lights up an object once `tempoMax` seconds have run since the last time, or since a tap.
    void schedule();

    /// The time run since then, which stands still during a pause.
    Stopwatch tempo;
    RoutineHandle next_;
};

/// An object of the room that stands for an activity, and describes it when tapped.
class KeyObj2 : public solvira::HouseItem {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, keyID)
    /// It lies in the upper half of the screen.
    STATE(bool, cima)
    /// Its entry in the scene's effects.
    STATE(int, som)
    STATE(bool, highlighted)
    /// Its description is shown.
    STATE(bool, descricaoGame)

public:
    static inline SoundEvent somKeyItem;

    Q_INVOKABLE void press();
    /// The highlight has played.
    Q_INVOKABLE void fechou() { highlighted = false; }

protected:
    void onEnable() override;
};

}  // namespace solvira
