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

double LevelTimes::hardDay(const QString& gameID) const {
    for (const DesafiosClass& row : DesafiosSO::instance().desafios) {
        const QString band = nivelDesafio(row.challengeType, kLastLevel);
        if (row.typeName() == gameID) return roundsOfBand(row.progressTarget, band) * slowest(Nivel::dificil);
    }
    return 0;
}

std::string LevelTimes::summary(const QString& gameID) const {
    QString line = gameID + ", minutes a level (mean / longest):";
    for (const Nivel tier : {Nivel::facil, Nivel::medio, Nivel::dificil})
        line += QString(" %1 / %2,").arg(minutes(mean(tier)), minutes(slowest(tier)));
    return (line + QString(" a hard day's rounds at most %1").arg(minutes(hardDay(gameID)))).toStdString();
}

}  // namespace solvira
