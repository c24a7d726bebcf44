#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "training/daily/DaySlot.h"

namespace solvira {

class Random;
struct TreinoStruct;

inline constexpr int kDaysPerWeek = 7;

/// The id of a row that is not blocked and repeats neither a row nor a skill of `drawn`. When there is none, a skill
/// may repeat; failing that too, any row not yet drawn will do.
int SortearDesafios(const std::vector<DesafiosClass>& desafios, const std::vector<int>& drawn, Random& random);

/// The band of a challenge played at this level: "facil", "medio", "dificil", or empty for a type that has no bands.
QString nivelDesafio(ChallengeType type, int level);
/// The rounds needed in a band; those of "facil" for a text that names none.
double roundsOfBand(const Rounds& rounds, const QString& band);

/// The mean of the scores weighted by level, truncated; 0 without rounds.
int weightedScore(const DataSlots& rounds);

/// The whole days from a stored moment to now; 0 when it cannot be read.
int wholeDaysSince(const QString& storedMoment, const QDateTime& now);
/// A training score after some steps of decay. One that a single step would wipe out is spared.
int decayedScore(int score, int pontuacaoCair, int steps);

/// 0 for Monday to 6 for Sunday.
int weekdayIndex(QDate day);
QDate mondayOf(QDate day);

/// For each day of a week, Monday first, whether its set was completed.
using WeekMarks = std::array<bool, kDaysPerWeek>;
WeekMarks completedDaysOfWeek(const std::vector<TreinoStruct>& treinoSalvo, QDate today);
/// The run of completed days that reaches today. Today being still open does not break it.
int streakInWeek(const WeekMarks& marks, int todayIndex);

}  // namespace solvira
