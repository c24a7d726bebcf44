#pragma once

#include <QPointF>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "games/walking/kittens/GatinhosDificuldade.h"

namespace solvira {

class Random;

/// The guided level takes the sixth and the eighth coat.
inline constexpr int kFewestCoats = 8;

/// The last level gains a kitten with each win, up to this many; with all of them the coats turn to a rainbow.
inline constexpr int kMostExtraKittens = 7;

struct KittenSpawn {
    /// The kitten's identity: "gatinho_0", or "gatinho.0" among look-alikes.
    QString name;
    int coat = 0;
};

/// The kittens of a round: `count` of them, or fewer when the coats run out.
std::vector<KittenSpawn> drawKittens(const gatinhosLevel& row, bool guided, int count, int coatCount, Random& random);

/// What a tap may hit.
struct KittenHead {
    QPointF point;
    int sortingOrder = 0;
    bool locked = false;
};

/// The index of the front-most head under the finger, else of the front-most head within reach of a tap; nothing when
/// there is none, or when that one is locked.
std::optional<std::size_t> pickKitten(std::span<const KittenHead> heads, QPointF tap);

/// What stands lower in the world is drawn in front.
int sortingOrderAt(double y);

/// The sound id of the next meow, which is never the previous one.
int nextMeow(int previous, Random& random);

/// The hits and errors of a round. Both steps add to the counters, so that a flawless round of N kittens ends with 2N;
/// stored scores and the thresholds of the adaptive rule count on that.
struct FeedTally {
    int _nDegatosAlimentados = 0;
    int _nDeGatosNaoAlimentado = 0;

    /// When the cookies run out: counts up to the first hungry kitten, and says whether there was none.
    bool verificaSeAlimentouTodos(std::span<const int> cookiesEaten);
    /// At the end of play: counts every kitten, and says whether all were fed.
    bool countAll(std::span<const int> cookiesEaten);
};

}  // namespace solvira
