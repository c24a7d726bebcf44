#pragma once

#include <QStringList>
#include <array>
#include <vector>

#include "training/daily/charts/SkillHistory.h"

namespace solvira {

/// The mean in which the k-th smallest score weighs k, so that the stronger skills count more. Truncated.
int CalculaPontuacaoGeral(std::vector<int> scores);

/// Where the record's marker stands on a bar. One that the score has just set steps back, to stay on the filled part.
int recordMarker(int score, int record);

/// Per day, the mean of the skills that have a score on it.
WeekScores CalculaPontuacoesGerais(const std::vector<WeekScores>& skills);

inline constexpr int kReportFields = 4;

/// The mean of each of the first four "|"-separated fields over the reports that are not empty. A field that is
/// missing or unreadable counts as 0.
std::array<double, kReportFields> averageReportFields(const QStringList& reports);

}  // namespace solvira
