/*
 * Dresses a figure from the content table when it enters the board, and lowers it step by step
 * towards the place that the caller names.
 */
#include "games/puzzles/origami/board/Origami.h"

#include "engine/Table.h"
#include "games/puzzles/origami/DificuldadeOrigami.h"

namespace solvira {
namespace {

/// World units per second.
constexpr double kVelocidadeAnim = 9;

}  // namespace

void Origami::fold(Paper newPaper, int topSlot, QPointF place) {
    const DificuldadeOrigami& content = table<DificuldadeOrigami>();
    paper = newPaper;
    shape = content.origamisSprites[paper.shape].name;
    colour = content.origamisColors[paper.colour].name;
    burstColor = content.origamisColors[paper.colour].color;
    position = place;
    chained = false;
    collected = false;
    // Not touchable until the board has found it at rest in its slot.
    pauseConect = true;
    slot = topSlot;
}

bool Origami::AnimacaoDescer(QPointF target, double delta) {
    const double height = position->y() - kVelocidadeAnim * delta;
    // World y points up, so falling lowers it: 0.02 seconds take off 0.18 units. A step that would
    // overshoot ends on the target.
    const bool arrives = height <= target.y();
    position = arrives ? target : QPointF(target.x(), height);
    return arrives;
}

}  // namespace solvira
