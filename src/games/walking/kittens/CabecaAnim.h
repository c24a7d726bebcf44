#pragma once

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace solvira {

/// Now and then a kitten ducks or tilts its head.
class CabecaAnim : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_SIGNAL void desce();
    Q_SIGNAL void vira();

protected:
    // The move is the scene's animation alone, so a resting loop takes a frame for each and rests on.
    void onStart() override { startRoutineQuietly(nowAndThen(service<Random>().real(0, tempoDispararAnim))); }

private:
    static constexpr double tempoDispararAnim = 5;

    Routine nowAndThen(double delay) {
        // Counted from the first move, so that the rhythm does not drift by a part of a frame each time.
        const Time& time = service<Time>();
        for (double due = time.now() + delay;; due += tempoDispararAnim) {
            co_await seconds(due - time.now());
            sorteiaAnim();
        }
    }
    void sorteiaAnim() { Q_EMIT service<Random>().chance(0.5) ? desce() : vira(); }
};

}  // namespace solvira
