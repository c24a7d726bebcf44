#pragma once

#include <optional>
#include <vector>

#include "games/puzzles/origami/board/TargetsMovimentos.h"

namespace solvira {

inline constexpr int kShortestChain = 3;

/// What a figure is folded as, and from: indices of the table's shapes and colours.
struct Paper {
    int shape = 0;
    int colour = 0;

    bool matches(const Paper& other) const { return shape == other.shape || colour == other.colour; }
};

/// What stands in each slot.
struct BoardLayout {
    TargetsMovimentos targets;
    /// By slot number - 1.
    std::vector<std::optional<Paper>> papers;

    /// Whether both slots hold a figure, and the two share shape or colour.
    bool matches(int slot, int otherSlot) const;
};

enum class ChainStep { Ignore, Append, StepBack, Invalid };

/// What entering the figure in the slot `candidate` does to a chain of one slot or more.
ChainStep chainStep(const BoardLayout& board, const std::vector<int>& chain, int candidate);

/// The slots of the first chain of three that can be made; empty on a stuck board.
std::vector<int> VerificaConexao(const BoardLayout& board);

}  // namespace solvira
