/*
 * Reduces the stored seconds of each level to figures per tier: the longest level, the mean, and a
 * day's challenge reckoned as its rounds times the longest level. A level that was never added
 * counts as 0 seconds, which lowers the mean, so all levels should be added before these are read.
 */
#include "support/OlderPlayer.h"

#include <QString>
#include <algorithm>
#include <numeric>
#include <span>

#include "training/daily/DailyRules.h"
#include "training/daily/DesafiosSO.h"

namespace solvira {
namespace {

std::span<const double> tierOf(const std::array<double, kLastLevel>& seconds, Nivel tier) {
    // The tier's numeric value picks the block: value 1 starts at index kLevelsPerTier, which
    // holds level kLevelsPerTier + 1.
    return std::span(seconds).subspan(static_cast<std::size_t>(tier) * kLevelsPerTier, kLevelsPerTier);
}

QString minutes(double seconds) {
    return QString::number(seconds / 60, 'f', 1);
}

}  // namespace

double LevelTimes::slowest(Nivel tier) const {
    return std::ranges::max(tierOf(seconds_, tier));
}

double LevelTimes::mean(Nivel tier) const {
    const std::span<const double> levels = tierOf(seconds_, tier);
    return std::accumulate(levels.begin(), levels.end(), 0.0) / kLevelsPerTier;
}

double LevelTimes::day(const QString& gameID, Nivel tier) const {
    const int firstLevel = static_cast<int>(tier) * kLevelsPerTier + 1;
    for (const DesafiosClass& row : DesafiosSO::instance().desafios) {
        const QString band = nivelDesafio(row.challengeType, firstLevel);
        // Every round is charged at the tier's slowest level: 3 rounds with a slowest level of 200
        // seconds make 600.
        if (row.typeName() == gameID) return roundsOfBand(row.progressTarget, band) * slowest(tier);
    }
    // A game without a row in the table gives 0 rather than an error.
    return 0;
}

double LevelTimes::longestDay(const QString& gameID) const {
    return std::max({day(gameID, Nivel::facil), day(gameID, Nivel::medio), day(gameID, Nivel::dificil)});
}

std::string LevelTimes::summary(const QString& gameID) const {
    QString levels;
    QString days;
    for (const Nivel tier : {Nivel::facil, Nivel::medio, Nivel::dificil}) {
        levels += QString(" %1 / %2").arg(minutes(mean(tier)), minutes(slowest(tier)));
        days += QString(" %1").arg(minutes(day(gameID, tier)));
    }
    return QString("%1, minutes a level by tier (mean / longest):%2; a day's rounds at most:%3")
        .arg(gameID, levels, days)
        .toStdString();
}

}  // namespace solvira
