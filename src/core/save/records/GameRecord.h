#pragma once

#include <array>
#include <cstddef>

namespace solvira {

/// What the save records of all eight games share, for code that serves any of them.
struct GameRecord {
    static constexpr int kLevels = 36;

    int highestLevel = 1;
    int highestTraining = 1;
    bool dirty = false;

    virtual ~GameRecord() = default;

    /// Stores the highest level opened in free play.
    void SetHighestLevel(int level);
    /// Stores the level reached in training.
    void SetHighestTraining(int level);
    /// The stars of the level at `index` (level number - 1); 0 outside the table.
    virtual int starsAt(int index) const = 0;

protected:
    /// True for 0..35; any other index is logged.
    static bool checkIndex(int index);

    bool logsProgress_ = false;
};

/// A game's record with one `Level` per level. A level never played holds default values.
template <class Level>
struct LevelRecords : GameRecord {
    std::array<Level, kLevels> levels{};

    /// The level at `index` (level number - 1); default values outside the table.
    Level levelAt(int index) const { return checkIndex(index) ? levels[static_cast<std::size_t>(index)] : Level{}; }
    int starsAt(int index) const override { return levelAt(index).stars; }

    /// Overwrites the level at `index`; the caller decides whether it is a new best. A bad index is logged and ignored.
    void store(int index, const Level& level) {
        if (!checkIndex(index)) return;
        levels[static_cast<std::size_t>(index)] = level;
        dirty = true;
    }
};

}  // namespace solvira
