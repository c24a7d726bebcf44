/*
 * Judges chains on a snapshot of the board: what one more figure does to a chain, and whether a
 * chain of three exists at all.
 */
#include "games/puzzles/origami/board/ChainRules.h"

#include <algorithm>

namespace solvira {
namespace {

bool holdsSlot(const std::vector<int>& list, int slot) {
    return std::ranges::find(list, slot) != list.end();
}

}  // namespace

bool BoardLayout::matches(int slot, int otherSlot) const {
    const std::optional<Paper>& one = papers[slot - 1];
    const std::optional<Paper>& other = papers[otherSlot - 1];
    return one && other && one->matches(*other);
}

ChainStep chainStep(const BoardLayout& board, const std::vector<int>& chain, int candidate) {
    if (!holdsSlot(board.targets.posiveisMovimentos(chain.back()), candidate)) return ChainStep::Ignore;
    if (!holdsSlot(chain, candidate) && board.matches(chain.back(), candidate)) return ChainStep::Append;
    // With the chain 1, 2, 3, going back to 2 is a step back, while a neighbour 4 that does not
    // match 3 is invalid.
    return chain.size() >= 2 && chain[chain.size() - 2] == candidate ? ChainStep::StepBack : ChainStep::Invalid;
}

std::vector<int> VerificaConexao(const BoardLayout& board) {
    for (int first = 1; first <= board.targets.count(); ++first) {
        for (const int second : board.targets.posiveisMovimentos(first)) {
            if (!board.matches(first, second)) continue;
            for (const int third : board.targets.posiveisMovimentos(second)) {
                // First and third need not match each other: red crane, red boat, blue boat is a
                // chain.
                if (third != first && board.matches(second, third)) return {first, second, third};
            }
        }
    }
    return {};
}

}  // namespace solvira
