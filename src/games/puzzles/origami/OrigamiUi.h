#pragma once

#include "games/puzzles/origami/board/OrigamiBoard.h"

namespace solvira {

/// The countdown, the goal and the two free power-ups: more time, and cutting a row.
class OrigamiUi : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::OrigamiBoard, board)
    STATE(QString, tempoTxt, "00:00")
    /// The share of the level's time that is left.
    STATE(double, barraTempo, 1)
    /// The tutorial holds the clock.
    STATE(bool, pausetut)
    STATE(int, origamisColetar)

    /// The seconds that one use adds.
    STATE(double, addTempo)
    // The uses that are left.
    STATE(int, limiteAddTempo, 4)
    STATE(int, limiteCortar)
    /// The player is choosing the row to cut; board and clock wait.
    STATE(bool, cutting)
    /// From 0 at the top; -1 while there is none.
    STATE(int, chosenRow, -1)

public:
    Event<> timeRanOut;
    Event<> rowWasCut;

    /// Starts the countdown. `fase` counts from 1.
    void LoadData(const OrigamiLevel& level, int fase);
    /// Stops the clock and the power-ups for good.
    void finish();
    /// The seconds that are left, at this moment.
    double tempo() const;

    Q_INVOKABLE void AddTempo();
    /// Spends a cut and offers the rows.
    Q_INVOKABLE void RemoverLinhas();
    /// Chooses one of the offered rows.
    Q_INVOKABLE void OpacidadeOrigami(int row);
    /// Cuts the chosen row.
    Q_INVOKABLE void RemoverOrigamis();
    /// Gives the cut back.
    Q_INVOKABLE void cancelCut();
    Q_INVOKABLE void TempoPauseTut() { pausetut = !pausetut; }

protected:
    void onAwake() override;
    void onFixedUpdate() override;
    /// The countdown reads the game time, and an alarm wakes it when what it shows changes.
    bool needsFrames() const override { return false; }

private:
    /// Brings the countdown up to now and sets the alarm for its next change.
    void catchUp();
    void setTempo(double secondsLeft);
    void RetornaBtnsAcoes();

    /// The seconds left at the last catch-up, the game time of it, and whether the clock ran since.
    double tempo_ = 0;
    double caughtUpAt_ = 0;
    bool running_ = false;
    RoutineHandle alarm_;
    double alarmAt_ = 0;
    double tempoLimite_ = 1;
    bool playing_ = false;
};

}  // namespace solvira
