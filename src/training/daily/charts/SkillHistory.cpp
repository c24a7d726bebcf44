/*
 * Turns a skill's saved scores and dates into seven day values and packs them for a chart.
 * scoresFrom matches by date text; skillChart adds the skill and a flag to what chartDays builds.
 */
#include "training/daily/charts/SkillHistory.h"

#include "engine/Numbers.h"

namespace solvira {

WeekScores scoresFrom(QDate firstDay, const DadosTreinoData::Skill& skill) {
    WeekScores scores{};
    const size_t count = std::min(skill.scores.size(), skill.dates.size());
    for (int day = 0; day < kDaysPerWeek; ++day) {
        const QString date = firstDay.addDays(day).toString("d/M");
        // Both lists grow at their ends, so when an old save holds fewer dates it is the oldest scores that lack one.
        for (size_t fromEnd = count; fromEnd > 0; --fromEnd) {
            // With 5 scores and 3 dates, `count` is 3 and the first pass pairs dates[0] with
            // scores[2]. The loop runs towards the newest entry, so a later score of the same day
            // overwrites an earlier one.
            if (skill.dates[skill.dates.size() - fromEnd] != date) continue;
            scores[day] = truncateToInt(skill.scores[skill.scores.size() - fromEnd]);
        }
    }
    return scores;
}

QVariantList chartDays(const WeekScores& scores, QDate firstDay, const QString& dateFormat) {
    QVariantList days;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        days.append(QVariantMap{{"score", scores[day]}, {"date", firstDay.addDays(day).toString(dateFormat)}});
    }
    return days;
}

// A week of zeros equals an empty one, so `hasScores` is false for it.
QVariantMap skillChart(Habilidades habilidade, const WeekScores& scores, QDate firstDay, const QString& dateFormat) {
    return {{"habilidade", static_cast<int>(habilidade)},
            {"days", chartDays(scores, firstDay, dateFormat)},
            {"hasScores", scores != WeekScores{}}};
}

}  // namespace solvira
