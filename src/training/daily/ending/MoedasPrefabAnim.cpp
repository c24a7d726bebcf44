/*
 * Moves one coin from the gift to the balance. onStart runs travel, which draws the size, landing
 * point, hops and durations at random, then plays two tweens in turn: a bouncing drop and a
 * straight flight. `flying` is set between them and `arrived` after the second.
 */
#include "training/daily/ending/MoedasPrefabAnim.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Table.h"

namespace solvira {
namespace {

constexpr double kMaxDistanceX = 420;
constexpr double kMinDistanceY = 500;
constexpr double kMaxDistanceY = 750;

struct AnimacoesFimTreinoSO {
    TableValue root = TableValue::load("daily/coin-shower.json");
    double minCoinSize = root["minCoinSize"];
    double maxCoinSize = root["maxCoinSize"];
    double dropDurationMin = root["dropDurationMin"];
    double dropDurationMax = root["dropDurationMax"];
    int numJumpsMin = root["numJumpsMin"];
    int numJumpsMax = root["numJumpsMax"];
    double minJumpPower = root["minJumpPower"];
    double maxJumpPower = root["maxJumpPower"];
    double voandoDurationMin = root["voandoDurationMin"];
    double voandoDurationMax = root["voandoDurationMax"];
};

/// The height, from 0 to 1, along a run of equal hops.
double hopHeight(double progress, int hops) {
    // With 2 hops, progress 0.25 is the middle of the first hop and gives 4 * 0.5 * 0.5 = 1; at
    // 0.5 the remainder is 0 and the height is back to 0.
    const double inHop = std::fmod(progress * hops, 1.0);
    return 4 * inHop * (1 - inHop);
}

}  // namespace

void MoedasPrefabAnim::onStart() {
    startRoutine(travel());
}

Routine MoedasPrefabAnim::travel() {
    const auto& shower = table<AnimacoesFimTreinoSO>();
    Random& random = service<Random>();
    size = random.real(shower.minCoinSize, shower.maxCoinSize);
    const double across = random.real(-kMaxDistanceX, kMaxDistanceX);
    const QPointF ground(across, random.real(kMinDistanceY, kMaxDistanceY));
    const int hops = random.range(shower.numJumpsMin, shower.numJumpsMax);
    const double power = random.real(shower.minJumpPower, shower.maxJumpPower);

    // The lambda refers to locals of this coroutine, which live on in its frame while it waits for
    // the drop.
    Routine drop = tween(random.real(shower.dropDurationMin, shower.dropDurationMax), [&](double progress) {
        // The hop is subtracted because y grows downwards. At progress 1 its height is 0, so the
        // drop ends exactly on `ground`, where the flight begins.
        position = ground * progress - QPointF(0, power * hopHeight(progress, hops));
    });
    co_await drop;

    flying = true;
    // `target` is read at every step, so the coin still ends on it if it moves during the flight.
    Routine fly = tween(random.real(shower.voandoDurationMin, shower.voandoDurationMax),
                        [&](double progress) { position = ground + (*target - ground) * progress; });
    co_await fly;
    arrived = true;
}

}  // namespace solvira
