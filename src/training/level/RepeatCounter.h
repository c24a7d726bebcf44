#pragma once

#include <QString>

namespace solvira {

/// How many times in a row one level was played, kept under two preference keys of the game.
class RepeatCounter {
public:
    RepeatCounter(QString timesKey, QString lastLevelKey);

    /// Reads both values as they are stored; call it when the level starts.
    void load();
    /// Starts the count again when `level` is not the one played last, and says whether it did.
    bool restartOnNewLevel(int level);
    /// Whether the player has repeated the level so often that a hint should be suggested; the count then starts again.
    bool takeReminder();
    /// Notes an end of play or a restart. It counts, and gives true, only on the level that was the last one at `load`.
    bool count(int level);

    int vezesNaFase() const { return vezesNaFase_; }
    int ultimaFase() const { return ultimaFase_; }

private:
    void store(int times);

    QString timesKey_;
    QString lastLevelKey_;
    int vezesNaFase_ = 0;
    int ultimaFase_ = 0;
};

}  // namespace solvira
