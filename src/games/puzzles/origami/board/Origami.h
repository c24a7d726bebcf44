#pragma once

#include <QColor>
#include <QPointF>
#include <QQmlEngine>

#include "engine/State.h"
#include "games/puzzles/origami/board/ChainRules.h"

namespace solvira {

/// One paper figure. The board has as many as it has slots, and folds each anew after it has left.
class Origami : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The board makes the figures.")
    /// 0 while the figure is off the board.
    STATE(int, slot)
    STATE(QPointF, position)
    /// The names of its shape and of its colour.
    STATE(QString, shape)
    STATE(QString, colour)
    STATE(QColor, burstColor)
    STATE(bool, chained)
    /// It is vanishing in a burst, and keeps its slot meanwhile.
    STATE(bool, collected)

public:
    using QObject::QObject;

    /// Puts the figure on the board.
    void fold(Paper newPaper, int topSlot, QPointF place);
    void leave() { slot = 0; }
    /// Moves the figure for so many seconds, and says whether it has arrived.
    bool AnimacaoDescer(QPointF target, double delta);

    Paper paper;
    /// The figure is moving and cannot be chained.
    bool pauseConect = false;
};

}  // namespace solvira
