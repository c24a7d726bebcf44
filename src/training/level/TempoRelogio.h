#pragma once

#include "engine/Component.h"

namespace solvira {

/// The game clock. It counts up from 0, or down in the race.
class TempoRelogio : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, countsDown)
    STATE(QString, timerTxt, "00:00")
    /// The share of the countdown that is left.
    STATE(double, barraTempo, 1)
    /// The speed of the countdown.
    STATE(double, timeMultiplier, 1)
    /// Stands still for the moment: the curtain between scenes still lies over the field.
    STATE(bool, held)

public:
    static inline Static<double> tempoAtual{0};
    static inline Static<double> tempoMax{0};
    /// Whether the clock runs; it stays as the last scene left it.
    static inline Static<bool> canCount{true};

    /// The seconds counted up; always 0 for a countdown.
    double secondsInFloat() const { return countsDown ? 0 : *tempoAtual; }

    void comecarTempo();
    void pararTempo() { *canCount = false; }
    /// Starts the countdown anew from this many seconds.
    void defineTempoMaximo(double novoTempoMax);
    /// Takes 5 s off.
    void TakeHit();
    /// Adds 10 s.
    void comprarTempo();
    void changeTimeMultiplier(double newTimeMult) { timeMultiplier = timeMultiplier * newTimeMult; }

protected:
    void onAwake() override;
    void onEnable() override;
    void onFixedUpdate() override;
    /// A clock that stands still needs no frames.
    bool needsFrames() const override { return *canCount && !held; }

private:
    void display();
};

}  // namespace solvira
