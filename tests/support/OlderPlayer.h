#pragma once

#include <array>
#include <string>

#include "training/difficulty/Nivel.h"

namespace solvira {

/// The pace that every level is made for: a player of 75, who plays by touch alone and buys nothing.
namespace olderPace {
/// Before each tap, key, step or figure of a chain.
inline constexpr double kSecondsPerTap = 1.5;
/// Before acting on anything new on the screen: a word, a board, a card, a panel.
inline constexpr double kSecondsToNotice = 1;
/// One move in so many is a wrong one, which the player then puts right.
inline constexpr int kMovesPerSlip = 10;
/// A day's challenge fits in ten minutes at any tier; each of its three games gets a third.
inline constexpr double kSecondsOfADay = 600;
}  // namespace olderPace

/// Counts a bot's moves and says which of them is its slip.
class Slips {
public:
    /// Whether the move about to be made goes wrong.
    bool next() { return ++moves_ % olderPace::kMovesPerSlip == 0; }
    int moves() const { return moves_; }

private:
    int moves_ = 0;
};

/// The seconds of game time that a bot took over each level, and the rounds of a day's challenge that they make.
class LevelTimes {
public:
    void add(int level, double seconds) { seconds_.at(level - 1) = seconds; }
    double at(int level) const { return seconds_.at(level - 1); }
    /// The longest level of a tier.
    double slowest(Nivel tier) const;
    double mean(Nivel tier) const;
    /// The longest that the rounds of a day's challenge take at a tier, from the game's row of the table.
    double day(const QString& gameID, Nivel tier) const;
    /// The longest of the three.
    double longestDay(const QString& gameID) const;
    /// A line for the log: minutes per level by tier (mean and longest), and of a day's rounds at each tier.
    std::string summary(const QString& gameID) const;

private:
    std::array<double, kLastLevel> seconds_{};
};

}  // namespace solvira
