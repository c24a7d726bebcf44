/*
 * Converts slot numbers into world positions and neighbours by plain arithmetic on `altura`.
 */
#include "games/puzzles/origami/board/TargetsMovimentos.h"

namespace solvira {

QPointF TargetsMovimentos::positionOf(int slot) const {
    // With `altura` 5, slot 7 is column 1, row 1, and lies at (0, 1.1).
    return {(columnOf(slot) - (kColumns - 1) / 2.0) * kCell.width(),
            ((altura - 1) / 2.0 - rowOf(slot)) * kCell.height()};
}

std::vector<int> TargetsMovimentos::posiveisMovimentos(int slot) const {
    std::vector<int> neighbours;
    if (!isBottom(slot)) neighbours.push_back(slot + 1);
    if (rowOf(slot) > 0) neighbours.push_back(slot - 1);
    // The same row one column on: for `altura` 5, slot 7 has 12 to its right and 2 to its left.
    if (slot + altura <= count()) neighbours.push_back(slot + altura);
    if (slot > altura) neighbours.push_back(slot - altura);
    return neighbours;
}

}  // namespace solvira
