#pragma once

namespace solvira {

class Driver;
class Slips;

/// Plays the kittens game by touch, at an older player's pace. It reads the guide's lines as they come.
class KittensBot {
public:
    explicit KittensBot(Driver& driver, double thinkingSeconds = 1.5, Slips* slips = nullptr)
        : driver_(driver), thinking_(thinkingSeconds), slips_(slips) {}

    /// Feeds each hungry kitten once.
    void feedAll();
    /// Spends every cookie on the first two kittens.
    void overfeed();
    /// Waits for a cookie, thinks, and taps the kitten once no other is in the way; throws when that never happens.
    /// When the bot has slips, a tap that slips lands on the grass, away from every kitten, and is made again; in a
    /// yard too crowded for such a spot the slip is left out.
    void feed(int kitten);
    /// Taps at once.
    void tapHead(int kitten);

private:
    void awaitCookie();

    void tapGrass();

    Driver& driver_;
    double thinking_;
    Slips* slips_;
};

}  // namespace solvira
