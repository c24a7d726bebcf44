/*
 * Draws challenge rows and works out bands, scores, decay and streaks from stored values. The
 * functions keep no state of their own: what they need comes in as arguments, including the
 * current day or moment and the random source. For a streak, completedDaysOfWeek makes the marks
 * and streakInWeek reads them up to the index of today.
 */
#include "training/daily/DailyRules.h"

#include <QStringList>
#include <algorithm>

#include "core/save/StoredText.h"
#include "core/save/records/TreinoDiarioData.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "training/difficulty/Nivel.h"

namespace solvira {
namespace {

constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

enum class Exclusion { BlockedAndSkills, Blocked, None };

std::vector<int> candidatesFor(const std::vector<DesafiosClass>& desafios, const std::vector<int>& drawn,
                               Exclusion exclusion) {
    std::vector<int> candidates;
    for (const DesafiosClass& row : desafios) {
        const auto repeats = [&](int id) {
            // Ids serve as positions in the table here, so a row's id must equal its index and the
            // drawn ids must lie within the table.
            const bool sameSkill = desafios[id].habilidade == row.habilidade;
            return id == row.id || (sameSkill && exclusion == Exclusion::BlockedAndSkills);
        };
        if (row.blocked && exclusion != Exclusion::None) continue;
        if (std::ranges::none_of(drawn, repeats)) candidates.push_back(row.id);
    }
    return candidates;
}

bool wasCompleted(const std::vector<TreinoStruct>& treinoSalvo, QDate day) {
    const auto month = std::ranges::find(treinoSalvo, storedMonth(day), &TreinoStruct::mes);
    // The days are split at the commas and compared as whole texts, so a stored "13" does not
    // count for the 3rd. They must be stored without a leading zero.
    return month != treinoSalvo.end() && month->diaJogado.split(',').contains(QString::number(day.day()));
}

}  // namespace

int SortearDesafios(const std::vector<DesafiosClass>& desafios, const std::vector<int>& drawn, Random& random) {
    // From strictest to loosest: a later pass runs only when the one before it left no candidate.
    for (const Exclusion exclusion : {Exclusion::BlockedAndSkills, Exclusion::Blocked, Exclusion::None}) {
        const std::vector<int> candidates = candidatesFor(desafios, drawn, exclusion);
        if (!candidates.empty()) return random.pick(candidates);
    }
    // Reached when even the loosest pass finds nothing, as when each row is already drawn. The id
    // 0 may then be a repeat.
    return 0;
}

QString nivelDesafio(ChallengeType type, int level) {
    // Relies on the order of the enum: the types with bands must stay together from Gatinhos to
    // Rostos.
    if (type < ChallengeType::Gatinhos || type > ChallengeType::Rostos) return {};
    // The garden's bands begin one level early, at 12 and 24.
    const Nivel tier = tierOfLevel(type == ChallengeType::Jardim ? std::min(level, kLastLevel) + 1 : level);
    if (tier == Nivel::facil) return "facil";
    return tier == Nivel::medio ? "medio" : "dificil";
}

double roundsOfBand(const Rounds& rounds, const QString& band) {
    if (band == "dificil") return rounds.dificil;
    return band == "medio" ? rounds.medio : rounds.facil;
}

int weightedScore(const DataSlots& rounds) {
    double sum = 0;
    double weight = 0;
    for (size_t i = 0; i < rounds.pontuacaoSlot.size(); ++i) {
        // A score of 80 at level 1 and one of 50 at level 3 give (80 + 150) / 4 = 57.5, truncated
        // to 57. Both lists are read at the same index, so dificuldadeSlot must not be the
        // shorter.
        sum += static_cast<double>(rounds.pontuacaoSlot[i]) * rounds.dificuldadeSlot[i];
        weight += rounds.dificuldadeSlot[i];
    }
    return weight > 0 ? truncateToInt(sum / weight) : 0;
}

int wholeDaysSince(const QString& storedMoment, const QDateTime& now) {
    // Counts full spans of 24 hours, not changes of date: from 23:00 to 22:00 the next evening is
    // 0. An unreadable moment is replaced by now, which also gives 0.
    return static_cast<int>(parseStoredDate(storedMoment).value_or(now).secsTo(now) / kSecondsPerDay);
}

int decayedScore(int score, int pontuacaoCair, int steps) {
    // With a pontuacaoCair of 10 and 3 steps, a score of 45 falls to 15 and one of 25 stops at 0,
    // but a score of exactly 10 stays 10.
    return score > pontuacaoCair ? std::max(0, score - pontuacaoCair * steps) : score;
}

int weekdayIndex(QDate day) {
    return day.dayOfWeek() - Qt::Monday;
}

QDate mondayOf(QDate day) {
    return day.addDays(-weekdayIndex(day));
}

WeekMarks completedDaysOfWeek(const std::vector<TreinoStruct>& treinoSalvo, QDate today) {
    WeekMarks marks{};
    for (int i = 0; i < kDaysPerWeek; ++i) marks[i] = wasCompleted(treinoSalvo, mondayOf(today).addDays(i));
    return marks;
}

int streakInWeek(const WeekMarks& marks, int todayIndex) {
    int streak = 0;
    // With Monday, Tuesday and Thursday done and Friday open as today, the count runs 1, 2, 0, 1
    // and stays 1. Days after today are not read.
    for (int i = 0; i <= todayIndex; ++i) {
        if (marks[i]) {
            ++streak;
        } else if (i < todayIndex) {
            streak = 0;
        }
    }
    return streak;
}

}  // namespace solvira
