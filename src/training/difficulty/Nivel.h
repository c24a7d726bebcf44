#pragma once

namespace solvira {

inline constexpr int kLevelsPerTier = 12;
inline constexpr int kTierCount = 3;
inline constexpr int kLastLevel = kLevelsPerTier * kTierCount;

/// The three tiers of twelve levels.
enum class Nivel { facil, medio, dificil };

/// The tier of a 1-based level; levels outside 1 to 36 belong to the nearest tier.
constexpr Nivel tierOfLevel(int level) {
    if (level > 2 * kLevelsPerTier) return Nivel::dificil;
    return level > kLevelsPerTier ? Nivel::medio : Nivel::facil;
}

/// Whether the level is 12, 24 or 36.
constexpr bool endsTier(int level) {
    return level > 0 && level <= kLastLevel && level % kLevelsPerTier == 0;
}

/// How much longer than the minimum an answer may take in a tier, in every game but the market.
constexpr double timeMultiplierOf(Nivel nivel) {
    if (nivel == Nivel::facil) return 2.0;
    return nivel == Nivel::medio ? 1.5 : 1.0;
}

}  // namespace solvira
