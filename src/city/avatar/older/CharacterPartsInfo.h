#pragma once

#include "city/avatar/look/BodyPartColorInfo.h"
#include "city/avatar/look/Look.h"

namespace solvira {

/// A hair style of the older screen. It brings its wearer along: the screen offers no choice of sex.
struct SpriteBodyParts {
    QString phrase;
    Look look;

    static SpriteBodyParts read(const TableValue& row);
};

/// The table data/avatar/older-styles.json.
struct CharacterPartsInfo {
    CharacterPartsInfo();

    std::vector<SpriteBodyParts> partsAvailable;

    int count() const { return static_cast<int>(partsAvailable.size()); }
    /// The part's place in `AvatarManager::colorIndexes`, or -1.
    static int bodyPartIndex(BODY_PARTS part);
    /// A style's drawing holds every view. Both give null, with a warning, for an index outside the table.
    const SpriteBodyParts* getPartsSideByIndex(int index) const { return partsAt(index, "side"); }
    const SpriteBodyParts* getPartsTopByIndex(int index) const { return partsAt(index, "top"); }

private:
    const SpriteBodyParts* partsAt(int index, const char* view) const;
};

}  // namespace solvira
