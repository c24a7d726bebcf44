/*
 * Loads the market's levels and score constants from a JSON table, rejecting rows outside their
 * limits while reading, and answers how large a level is and how long the store stays open.
 * Lookups clamp the level to the table's range, so 0 is treated as level 1 and a number past the
 * end as the last level.
 */
#include "games/walking/market/rules/MercadoLevelDesign.h"

#include <algorithm>

#include "games/walking/market/rules/Shelves.h"

namespace solvira {

MercadoCategory MercadoCategory::read(const TableValue& row) {
    // Both fields are optional: a row that leaves them out means one product, taken once.
    const MercadoCategory category{row.valueOr("amount", 1), row.valueOr("multiplier", 1)};
    if (category.amount < 1 || category.amount > kProductsPerShelf) row.fail("a shelf gives 1 to 9 products");
    if (category.multiplier < 1) row.fail("the multiplier must be 1 or more");
    return category;
}

MercadoLevel MercadoLevel::read(const TableValue& row) {
    const int level = row["dificuldade"];
    MercadoLevel read{level, tierOfLevel(level), row["tempoAMais"], row["categories"].list<MercadoCategory>()};
    // The upper limit is the number of shelves.
    if (read.categories.empty() || read.categories.size() > kShelves.size()) row["categories"].fail("must hold 1 to 4");
    return read;
}

int MercadoLevel::listSize() const {
    int lines = 0;
    for (const MercadoCategory& category : categories) lines += category.amount;
    return lines;
}

// Counts items where listSize() counts lines: categories of 3 products x 2 and 2 products x 1 make
// 5 lines but 8 items.
int MercadoLevel::productsCount() const {
    int items = 0;
    for (const MercadoCategory& category : categories) items += category.amount * category.multiplier;
    return items;
}

double MercadoLevel::GetTimePerCatMultiplier() const {
    if (nivelMercado == Nivel::facil) return 0.4;
    return nivelMercado == Nivel::medio ? 0.5 : 1.0;
}

MercadoLevelDesign::MercadoLevelDesign() {
    const TableValue design = TableValue::load("market/levels.json");
    levels = design["levels"].list<MercadoLevel>();
    // row() clamps to `kLastLevel` and then indexes directly, so a shorter table would be read
    // past its end.
    if (std::ssize(levels) != kLastLevel) design["levels"].fail("must hold 36 rows");
    planningSecondsPerItem = design["planningSecondsPerItem"];
    storeSecondsPerStep = design["storeSecondsPerStep"];

    const auto constant = [&](const char* key) { return static_cast<float>(design[key].as<double>()); };
    // Designated initializers must keep the order in which ScoreConstants declares its fields.
    score = {.baseScore = constant("baseScore"),
             .multiplierDif = constant("multiplierDif"),
             .groupedProductBonus = constant("groupedProductBonus"),
             .wrongProductPenalty = constant("wrongProductPenalty"),
             .missedProductPenalty = constant("missedProductPenalty"),
             .listViewPenalty = constant("listViewPenalty"),
             .expectedTimePerItem = constant("expectedTimePerItem"),
             .extraTimePenalty = constant("extraTimePenalty")};
}

const MercadoLevel& MercadoLevelDesign::row(int level) const {
    // A level is found by its position, not by its `dificuldade`, so the rows have to stand in
    // level order from 1.
    return levels[std::clamp(level, 1, kLastLevel) - 1];
}

double MercadoLevelDesign::storeSeconds(int level) const {
    // The position within the tier, counted from 1. Level 1 gives 0 % kLevelsPerTier + 1 = 1, and
    // so does the first level of the next tier, so the time grows through a tier and then starts
    // low again.
    const int fase = (std::clamp(level, 1, kLastLevel) - 1) % kLevelsPerTier + 1;
    return storeSecondsPerStep * fase;
}

}  // namespace solvira
