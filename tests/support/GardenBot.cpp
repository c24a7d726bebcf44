/*
 * Plays a garden level by turning grid steps into letters and letters into taps on the direction
 * pad. Solving, wandering and slipping all go through walk(), which answers a waiting guide line
 * before each step, taps the button and then lets game time pass. The level and the player's place
 * are read from the live manager, so a garden must be on stage first.
 */
#include "support/GardenBot.h"

#include <array>

#include "engine/World.h"
#include "games/puzzles/garden/Sokogarden_Manager.h"
#include "support/OlderPlayer.h"
#include "support/driver/Driver.h"

namespace solvira {
namespace {

// Both in the order of WalkAxes::Direction.
constexpr QLatin1String kWalkLetters("lrud");
// A letter's index in kWalkLetters picks the button here: 'u' is at index 2 and gives walkUp.
constexpr std::array kWalkButtons{"walkLeft", "walkRight", "walkUp", "walkDown"};

Sokogarden_Manager& gardenOnStage() {
    if (auto* garden = world().find<Sokogarden_Manager>()) return *garden;
    throw DriverError("no garden is on stage");
}

QChar letterOfStep(QPoint step) {
    return kWalkLetters[WalkAxes::directionOf(step)];
}

}  // namespace

void GardenBot::walk(const QString& letters) {
    for (const QChar letter : letters.toLower()) {
        readGuide();
        // An unknown letter has index -1, which at() turns into an exception instead of a tap on
        // some other button.
        const char* button = kWalkButtons.at(kWalkLetters.indexOf(letter));
        if (!driver_.waitUntil([&] { return driver_.canTap(button); })) throw DriverError("the pad is out of reach");
        driver_.tap(button);
        driver_.wait(secondsPerStep_);
    }
}

QString GardenBot::solution() const {
    QString letters;
    for (const QPoint step : gardenOnStage().player->level().solution) letters += letterOfStep(step);
    return letters;
}

void GardenBot::wander() {
    const Sokogarden_Manager& garden = gardenOnStage();
    while (!garden.ended) {
        const GridMove& player = *garden.player;
        QString way;
        for (const auto direction : {WalkAxes::Left, WalkAxes::Right, WalkAxes::Up, WalkAxes::Down}) {
            const GardenMove move = player.level().move(player.placement(), WalkAxes::stepOf(direction));
            // A plain walk replaces whatever was chosen before, so the last walkable direction
            // wins; another unblocked move is kept only while nothing has been found. If Left is
            // such a move and Up is a walk, the way ends as 'u'.
            if (move.kind == GardenMove::Walk || (way.isEmpty() && !move.isBlocked())) way = kWalkLetters[direction];
        }
        walk(way);
    }
}

void GardenBot::solveWithSlips(Slips& slips) {
    // Holds the opposite of each letter in kWalkLetters at the same index, so a step aside with
    // 'u' is undone by 'd'.
    static constexpr QLatin1String kBackLetters("rldu");
    // The solution is read once, before the first step. It still fits after a slip because the
    // detour ends where it began.
    for (const QChar step : solution()) {
        if (slips.next()) {
            const GridMove& player = *gardenOnStage().player;
            for (const auto direction : {WalkAxes::Left, WalkAxes::Right, WalkAxes::Up, WalkAxes::Down}) {
                const GardenMove aside = player.level().move(player.placement(), WalkAxes::stepOf(direction));
                // The solution's own step would be no slip, and only a plain walk is undone by
                // walking back. When no direction qualifies, the slip is dropped and the right
                // step follows.
                if (kWalkLetters[direction] == step || aside.kind != GardenMove::Walk) continue;
                walk(QString(kWalkLetters[direction]) + kBackLetters[direction]);
                break;
            }
        }
        walk(step);
    }
}

void GardenBot::readGuide() {
    // One answer may bring up another line, so this goes on until the guide stops waiting.
    while (gardenOnStage().flowchart->waitsForTap) {
        if (!driver_.waitUntil([&] { return driver_.canTap("SayDialogButton"); }))
            throw DriverError("the guide cannot be answered");
        driver_.tap("SayDialogButton");
        driver_.wait(secondsPerStep_);
    }
}

}  // namespace solvira
