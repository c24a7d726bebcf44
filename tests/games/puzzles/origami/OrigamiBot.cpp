/*
 * Plays the origami game by touch: searches the resting board for a chain, then presses, drags and
 * lifts the finger along its slots. Each round first waits for rest, because the search reads the
 * layout once and the finger then follows that answer. Thinking time passes on the game clock at a
 * raised scale, which a scope guard puts back to 1 before the finger moves.
 */
#include "games/puzzles/origami/OrigamiBot.h"

#include "engine/Time.h"

namespace solvira {
namespace {

constexpr double kSecondsPerChain = 2.5;
/// While a finger rests on the board the rope follows it; a few fixed steps to a frame keep it in step.
constexpr double kHoldingFastForward = 4;

// Tries every neighbour that the rules would append, goes deeper, and takes it off again. The
// search ends at the first chain of the asked length, so among equals the first one found wins.
// The start alone is the shortest answer.
std::vector<int> longestFrom(const BoardLayout& board, std::vector<int> chain, int longest) {
    std::vector<int> best = chain;
    for (const int next : board.targets.posiveisMovimentos(chain.back())) {
        if (std::ssize(best) == longest) break;
        if (chainStep(board, chain, next) != ChainStep::Append) continue;
        chain.push_back(next);
        if (auto found = longestFrom(board, chain, longest); found.size() > best.size()) best = std::move(found);
        chain.pop_back();
    }
    return best;
}

std::vector<int> longestChain(const BoardLayout& board, int longest) {
    std::vector<int> best;
    for (int slot = 1; slot <= board.targets.count() && std::ssize(best) < longest; ++slot) {
        if (auto found = longestFrom(board, {slot}, longest); found.size() > best.size()) best = std::move(found);
    }
    return best;
}

bool isAtRest(const OrigamiBoard& board) {
    for (int slot = 1; slot <= board.targets().count(); ++slot) {
        if (!board.figureAt(slot) || board.figureAt(slot)->pauseConect) return false;
    }
    return board.acceptsChains();
}

/// Several fixed steps to a frame, for stretches in which nothing depends on the frames.
class FastForward {
public:
    // Does not nest: the end of any one of these sets the scale to 1, not to what it was before.
    explicit FastForward(double scale) { service<Time>().setScale(scale); }
    ~FastForward() { service<Time>().setScale(1); }
};

}  // namespace

void OrigamiBot::awaitBoard() {
    const OrigamiBoard& watched = board();
    if (!driver().waitUntil([&] { return isAtRest(watched); }, 30)) throw DriverError("the board never came to rest");
    if (manager().flowchart->waitsForTap) readDialogue();
}

QPointF OrigamiBot::pointOf(int slot) {
    const auto* view = qobject_cast<WorldView*>(component<LineController>().item());
    return driver().areaOf("origamiBoard").topLeft() + view->toView(board().targets().positionOf(slot));
}

void OrigamiBot::playChain(int longest) {
    awaitBoard();
    const Time& time = service<Time>();
    const double due = time.now() + kSecondsPerChain;
    // The guard lives in the loop header, so the chain below is drawn at scale 1.
    for (const FastForward thinking(25); time.now() < due;) driver().frame();
    const std::vector<int> chain = longestChain(board().layout(), longest);

    driver().press(pointOf(chain.front()));
    for (std::size_t link = 1; link < chain.size(); ++link) driver().moveTo(pointOf(chain[link]));
    driver().release();
}

void OrigamiBot::playChainSlowly(Slips& slips) {
    constexpr int kLongestChain = 5;
    awaitBoard();
    const Time& time = service<Time>();
    const auto waitFor = [&](double seconds) {
        const double due = time.now() + seconds;
        for (const FastForward holding(kHoldingFastForward); time.now() < due;) driver().frame();
    };
    // Includes the time for the first figure, so an unbroken chain of five takes the notice time
    // plus five taps.
    waitFor(olderPace::kSecondsToNotice + olderPace::kSecondsPerTap);
    const std::vector<int> chain = longestChain(board().layout(), kLongestChain);
    driver().press(pointOf(chain.front()));
    // A slip ends the drag where the finger is: drawn at link 3, it releases after three figures.
    for (std::size_t link = 1; link < chain.size() && !slips.next(); ++link) {
        waitFor(olderPace::kSecondsPerTap);
        driver().moveTo(pointOf(chain[link]));
    }
    driver().release();
}

void OrigamiBot::playToTheEnd(int longestChain) {
    while (!manager().ended) playChain(longestChain);
}

void OrigamiBot::idleToTheEnd() {
    const GameManagerOrigami& watched = manager();
    // Being a local, it restores the scale even when the wait below ends in the exception.
    const FastForward idling(50);
    if (!driver().waitUntil([&] { return *watched.ended; })) throw DriverError("the time never ran out");
}

}  // namespace solvira
