#pragma once

#include "engine/Component.h"

namespace solvira {

/// The game clock. It counts up from 0, or down in the race.
///
/// It reads the game time rather than adding up steps, so that the frame loop may rest while it runs: an alarm wakes it
/// when the seconds shown change, and when a countdown comes to 0.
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
    /// Its text and ring are on the screen. While they are not, it keeps its seconds without waking the loop to show
    /// them; a countdown still wakes it at 0.
    STATE(bool, shown, true)

public:
    /// The seconds as of the clock's last step; `reading()` gives them as of now.
    static inline Static<double> tempoAtual{0};
    static inline Static<double> tempoMax{0};
    /// Whether the clock runs; it stays as the last scene left it.
    static inline Static<bool> canCount{true};

    /// The clock's seconds at this moment, between two of its steps as well.
    double reading() const;
    /// The seconds counted up; always 0 for a countdown.
    double secondsInFloat() const { return countsDown ? 0 : reading(); }

    void comecarTempo();
    void pararTempo();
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
    bool needsFrames() const override { return false; }

private:
    /// Brings `tempoAtual` up to now, shows it and sets the alarm for the next change that shows.
    void catchUp();
    void display();
    void setAlarm();

    /// The game time of the last catch-up, and whether the clock ran, and how fast, since then.
    double caughtUpAt_ = 0;
    bool counting_ = false;
    double pace_ = 1;
    RoutineHandle alarm_;
    double alarmAt_ = 0;
};

}  // namespace solvira
