/*
 * Holds the rules of the kittens game that need no scene: which coats are drawn, which kitten a
 * tap means, the drawing order, the next meow and the count of fed kittens. Chance comes in
 * through the `Random` argument, and only `FeedTally` keeps state, adding to its totals at each
 * call.
 */
#include "games/walking/kittens/KittenRules.h"

#include <QLineF>
#include <algorithm>
#include <numeric>

#include "engine/Numbers.h"
#include "engine/Random.h"

namespace solvira {
namespace {

constexpr int kFirstGuidedCoat = 5;
constexpr double kReach = 2;
/// About half a head across: a tap this close is on the drawing of that head.
constexpr double kUnderFinger = 1;
constexpr int kOrderAtOrigin = 30000;
constexpr int kOrdersPerUnit = 100;
constexpr int kFirstMeow = 2;
constexpr int kLastMeow = 4;

}  // namespace

std::vector<KittenSpawn> drawKittens(const gatinhosLevel& row, bool guided, int count, int coatCount, Random& random) {
    QList<int> coatsLeft(coatCount);
    std::iota(coatsLeft.begin(), coatsLeft.end(), 0);
    const int groupSize = row.igual ? row.GetMaxGatinhosRepetidos() : 1;

    std::vector<KittenSpawn> kittens;
    int coat = 0;
    // The coats limit the number: 8 coats in groups of 3 give at most 24 kittens.
    for (int i = 0; i < std::min(count, coatCount * groupSize); ++i) {
        if (i % groupSize == 0) {
            const int left = static_cast<int>(coatsLeft.size());
            // Taking the coat out of the list keeps two groups from sharing it. The guided draw is
            // fixed: with 10 coats, kitten 0 gets coat 5, and kitten 1 takes place 6 of the
            // shortened list, which is coat 7.
            coat = coatsLeft.takeAt(guided ? std::min(i + kFirstGuidedCoat, left - 1) : random.range(0, left));
        }
        kittens.push_back({QString(row.igual ? "gatinho.%1" : "gatinho_%1").arg(i), coat});
    }
    return kittens;
}

std::optional<std::size_t> pickKitten(std::span<const KittenHead> heads, QPointF tap) {
    const auto frontMostWithin = [&](double reach) {
        std::optional<std::size_t> front;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            if (QLineF(tap, heads[i].point).length() >= reach) continue;
            // On equal orders the earlier kitten stays chosen.
            if (!front || heads[i].sortingOrder > heads[*front].sortingOrder) front = i;
        }
        return front;
    };
    // A head under the finger is the one the player meant, though a kitten in front stands within reach.
    std::optional<std::size_t> chosen = frontMostWithin(kUnderFinger);
    if (!chosen) chosen = frontMostWithin(kReach);
    // The lock is tested after the choice, so a locked kitten swallows the tap instead of passing
    // it to one behind.
    return chosen && heads[*chosen].locked ? std::nullopt : chosen;
}

int sortingOrderAt(double y) {
    // A smaller y is drawn further in front: 1.5 gives 29850 and 0 gives 30000.
    return kOrderAtOrigin - truncateToInt(y * kOrdersPerUnit);
}

int nextMeow(int previous, Random& random) {
    const int drawn = random.range(kFirstMeow, kLastMeow);
    // Keeps a meow from following itself: a 3 drawn after a 3 becomes 4.
    return drawn == previous ? drawn + 1 : drawn;
}

bool FeedTally::verificaSeAlimentouTodos(std::span<const int> cookiesEaten) {
    const auto hungry = std::ranges::find(cookiesEaten, 0);
    // Counts only the kittens before the first hungry one: 1, 0, 1 adds one fed and one hungry,
    // where `countAll` adds two and one.
    _nDegatosAlimentados += static_cast<int>(hungry - cookiesEaten.begin());
    if (hungry == cookiesEaten.end()) return true;
    ++_nDeGatosNaoAlimentado;
    return false;
}

bool FeedTally::countAll(std::span<const int> cookiesEaten) {
    const int hungry = static_cast<int>(std::ranges::count(cookiesEaten, 0));
    _nDegatosAlimentados += static_cast<int>(cookiesEaten.size()) - hungry;
    _nDeGatosNaoAlimentado += hungry;
    return hungry == 0;
}

}  // namespace solvira
