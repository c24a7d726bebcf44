#pragma once

#include <vector>

#include "engine/Table.h"
#include "games/walking/market/rules/MarketScore.h"
#include "training/difficulty/Nivel.h"

namespace solvira {

/// What a level draws from one shelf.
struct MercadoCategory {
    /// Distinct products.
    int amount = 1;
    /// Copies of each.
    int multiplier = 1;

    static MercadoCategory read(const TableValue& row);
};

struct MercadoLevel {
    int dificuldade = 1;
    Nivel nivelMercado = Nivel::facil;
    /// Seconds per point that the adaptive rule adds to its expected time.
    double tempoAMais = 0;
    std::vector<MercadoCategory> categories;

    /// The lines of the list.
    int listSize() const;
    /// The items to buy.
    int productsCount() const;
    double GetTimePerCatMultiplier() const;

    static MercadoLevel read(const TableValue& row);
};

/// data/market/levels.json
struct MercadoLevelDesign {
    MercadoLevelDesign();

    /// The row of a 1-based level; endless play uses the last one.
    const MercadoLevel& row(int level) const;
    /// The time to learn a level's list.
    double planningSeconds(int level) const { return planningSecondsPerItem * row(level).productsCount(); }
    /// The time until the store closes. It grows through each tier and starts again with the next.
    double storeSeconds(int level) const;

    std::vector<MercadoLevel> levels;
    ScoreConstants score;
    double planningSecondsPerItem = 0;
    double storeSecondsPerStep = 0;
};

}  // namespace solvira
