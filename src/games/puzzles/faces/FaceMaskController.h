#pragma once

#include <QList>

#include "games/puzzles/faces/RostosGameManager.h"

namespace solvira {

/// The grid of tiles over the face, which open one by one in random order.
class FaceMaskController : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::RostosGameManager, manager)
    /// Cells on each side; 0 on a level without a mask.
    STATE(int, gridSize)
    /// The open cells, numbered row by row.
    STATE(QList<int>, deactivatedCellsList)
    /// More of the face is for sale: in free play, while a cell is closed.
    STATE(bool, offersReveal)

public:
    /// The player has seen enough.
    Q_INVOKABLE void commit();
    /// After a reveal has been paid for.
    Q_INVOKABLE void InstantRevealByTime();

protected:
    void onEnable() override;
    /// Looks at what the taps and the manager change; an alarm opens each cell.
    void onUpdate(double delta) override;
    bool needsFrames() const override { return false; }

private:
    void Setup();
    void RevealRandomCell();
    void UpdateCurrentUnmaskSpeed();
    void revealOnTime();

    QList<int> closedCells_;
    /// The seconds until the next cell opens by itself.
    double currentUnmaskSpeed = 0;
    RoutineHandle nextReveal_;
};

}  // namespace solvira
