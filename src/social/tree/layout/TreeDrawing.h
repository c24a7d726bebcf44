#pragma once

#include <QLineF>
#include <vector>

#include "social/tree/layout/ArvoreDistribuicao.h"

namespace solvira {

/// One card of the drawing; y grows upwards.
struct TreeCard {
    int personId = Person::kNobody;
    QPointF position;
    /// To the spouse and the children, relative to `position`.
    std::vector<QLineF> lines;
};

/// Places the tree around its main person and gives the cards, that person's first. No two cards overlap.
std::vector<TreeCard> drawTree(ArvoreDistribuicao& layout);

}  // namespace solvira
