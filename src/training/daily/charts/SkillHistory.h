#pragma once

#include <QDate>
#include <QVariantList>
#include <array>

#include "core/save/records/DadosTreinoData.h"
#include "training/daily/DailyRules.h"

namespace solvira {

/// One score for each of seven days in a row; 0 for a day without one.
using WeekScores = std::array<int, kDaysPerWeek>;

/// The skill's scores on the seven days from `firstDay`. Of two scores on one day, the later counts.
WeekScores scoresFrom(QDate firstDay, const DadosTreinoData::Skill& skill);

/// The scores as the `days` of a ScoreChart: each a `score` and its `date` in the given format.
QVariantList chartDays(const WeekScores& scores, QDate firstDay, const QString& dateFormat);

/// A skill's chart as SkillCharts shows it: `habilidade`, `days`, and whether it `hasScores`.
QVariantMap skillChart(Habilidades habilidade, const WeekScores& scores, QDate firstDay, const QString& dateFormat);

}  // namespace solvira
