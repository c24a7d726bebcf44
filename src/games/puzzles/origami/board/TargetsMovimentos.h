#pragma once

#include <QPointF>
#include <QSizeF>
#include <vector>

namespace solvira {

/// The board's slots: three columns, numbered from 1, down each column and from left to right. In the world the board
/// is centred on the origin.
struct TargetsMovimentos {
    static constexpr int kColumns = 3;
    /// In world units. A rope between two columns is left a little slack, and between two rows none.
    static constexpr QSizeF kCell{1.28, 1.1};

    int altura = 1;

    int count() const { return kColumns * altura; }
    /// Rows and columns count from 0.
    int slotAt(int column, int row) const { return column * altura + row + 1; }
    int rowOf(int slot) const { return (slot - 1) % altura; }
    int columnOf(int slot) const { return (slot - 1) / altura; }
    bool isBottom(int slot) const { return rowOf(slot) == altura - 1; }

    QPointF positionOf(int slot) const;
    /// The neighbours that the slot has, in this order: below, above, right, left.
    std::vector<int> posiveisMovimentos(int slot) const;
};

}  // namespace solvira
