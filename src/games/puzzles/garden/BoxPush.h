#pragma once

#include <QPointF>

#include "core/sound/SoundEvent.h"
#include "engine/Component.h"

namespace solvira {

struct GardenLevel;

/// One flower pot. `GridMove` makes and moves it; it knows whether it is planted.
class BoxPush : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("GridMove makes the pots of its level.")
    /// In cells.
    STATE(QPointF, position)
    STATE(int, sortingOrder)
    /// Shows the open flower. It differs from being planted only during the hint's replay.
    STATE(bool, blooming)
    /// The level is won.
    STATE(bool, gameOver)

public:
    /// 1 when a pot lands on soil, -1 when one leaves it.
    static inline StaticEvent<int> plantou;
    static inline SoundEvent somSokoBox;

    explicit BoxPush(const GardenLevel& level) : level_(level) {}

    void moveTo(QPointF cell);
    /// Shows the look that belongs to its cell, and counts nothing.
    void refreshLook();
    /// Counts the pot as planted or not, by its cell.
    void checkGoal(bool withSound);
    /// Joins the celebration after a short delay of its own.
    void celebrate();

private:
    const GardenLevel& level_;
    bool plantado = false;
};

}  // namespace solvira
