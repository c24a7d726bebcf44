#pragma once

#include <QQuickItem>
#include <vector>

#include "engine/State.h"

namespace solvira {

class Picture;

/// The chequered lawn of a plot, and the low brick wall around it: a picture a cell, made here rather than by a
/// Repeater each, which would cost a plot of 36 cells a few milliseconds more at every level.
class GardenGround : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, columns)
    STATE(int, rows)
    /// In canvas pixels, even, so that the half cells of the wall meet without seams.
    STATE(int, cell)

public:
    explicit GardenGround(QQuickItem* parent = nullptr);

    /// The pictures, lawn first, then the wall across, along and its posts, in the order they are drawn.
    const std::vector<Picture*>& pieces() const { return pieces_; }

private:
    void remake();
    void place();

    std::vector<Picture*> pieces_;
};

}  // namespace solvira
