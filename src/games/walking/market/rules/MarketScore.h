#pragma once

namespace solvira {

struct ScoreConstants {
    float baseScore = 0;
    float multiplierDif = 0;
    float groupedProductBonus = 0;
    float wrongProductPenalty = 0;
    float missedProductPenalty = 0;
    float listViewPenalty = 0;
    /// Seconds for each line of the list.
    float expectedTimePerItem = 0;
    float extraTimePenalty = 0;
};

/// What happened in one visit to the store.
struct VisitTally {
    int level = 1;
    int groupedProductsAmount = 0;
    /// Lines of the list, not items.
    int productsAmount = 0;
    int wrongProductsAmount = 0;
    int missedProductsAmount = 0;
    int listViewCount = 0;
    float elapsedTime = 0;
};

struct MarketScore {
    /// May be negative.
    int score = 0;
    int totalPontosAcertos = 0;
    int totalPontosErros = 0;
};

MarketScore marketScore(const ScoreConstants& constants, const VisitTally& visit);

/// The stars of a won level: one after a look at the list, two after a wrong product, else three.
int marketStars(const VisitTally& visit);

}  // namespace solvira
