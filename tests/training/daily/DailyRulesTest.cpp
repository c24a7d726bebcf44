/*
 * Checks the rules of the daily program as plain functions, with no running app. Tables, marks and
 * dates are built by hand and passed in, so each expected value can be worked out from its own
 * test.
 */
#include "training/daily/DailyRules.h"

#include <gtest/gtest.h>

#include <set>

#include "core/save/records/TreinoDiarioData.h"
#include "engine/Random.h"
#include "training/daily/charts/SkillHistory.h"

namespace solvira {
namespace {

// A row's id equals its index, so the ids in the draw test can be read as positions in the list.
std::vector<DesafiosClass> rowsOf(std::initializer_list<Habilidades> skills) {
    std::vector<DesafiosClass> rows;
    for (const Habilidades skill : skills) {
        rows.emplace_back().habilidade = skill;
        rows.back().id = static_cast<int>(rows.size()) - 1;
    }
    return rows;
}

TEST(DailyRules, TheDrawAvoidsBlockedRowsAndRepeatedSkillsWhileItCan) {
    using enum Habilidades;
    std::vector<DesafiosClass> rows = rowsOf({Atencao, Atencao, Memoria, Velocidade, Raciocinio});
    rows[4].blocked = true;
    Random random(1);
    // A hundred draws gathered in a set show both that each permitted row turns up and that no
    // other does.
    const auto outcomes = [&](const std::vector<int>& drawn) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i) seen.insert(SortearDesafios(rows, drawn, random));
        return seen;
    };
    EXPECT_EQ(outcomes({}), (std::set{0, 1, 2, 3}));
    // Row 1 shares its skill with row 0 and is left out. Once all the open skills are used, the
    // repeated skill is accepted first, and the blocked row 4 comes last.
    EXPECT_EQ(outcomes({0}), (std::set{2, 3}));
    EXPECT_EQ(outcomes({0, 2, 3}), std::set{1});
    EXPECT_EQ(outcomes({0, 1, 2, 3}), std::set{4});
}

TEST(DailyRules, BandsBeginEarlierInTheGardenAndTheCardsHaveNone) {
    using enum ChallengeType;
    const std::tuple<ChallengeType, int, const char*> cases[] = {
        {Rostos, 12, "facil"}, {Rostos, 13, "medio"}, {Rostos, 24, "medio"},   {Rostos, 25, "dificil"},
        {Jardim, 11, "facil"}, {Jardim, 12, "medio"}, {Jardim, 24, "dificil"}, {Contador, 30, ""},
    };
    for (const auto& [type, level, band] : cases) EXPECT_EQ(nivelDesafio(type, level).toStdString(), band) << level;
}

TEST(DailyRules, ADecayedScoreStopsAtZeroAndASmallOneIsSpared) {
    EXPECT_EQ(decayedScore(100, 10, 3), 70);
    // A score no larger than one step of 10 is kept, while 25 - 3 * 10 would be -5 and becomes 0.
    EXPECT_EQ(decayedScore(10, 10, 3), 10);
    EXPECT_EQ(decayedScore(25, 10, 3), 0);
}

TEST(DailyRules, AWeekSpansTwoMonths) {
    const std::vector<TreinoStruct> calendar{{"03/27", "1,2,28,29,30,"}, {"04/27", "1,4,5,"}};
    // 4 April 2027 is a Sunday, so its week runs from Monday 29 March. The 28th and the 5th lie
    // just outside it.
    EXPECT_EQ(completedDaysOfWeek(calendar, QDate(2027, 4, 4)),
              (WeekMarks{true, true, false, true, false, false, true}));
}

TEST(DailyRules, AMissedDayBreaksTheRunButAnOpenTodayDoesNot) {
    // The second argument is today's index, counted from 0. Day 4 is still open, day 3 counts, and
    // the gap at day 2 ends the run.
    EXPECT_EQ(streakInWeek({true, true, false, true}, 4), 1);
    EXPECT_EQ(streakInWeek({true, true, true}, 3), 3);
    EXPECT_EQ(streakInWeek({true, true, true}, 4), 0);
}

TEST(DailyRules, ScoresStandUnderTheirOwnDates) {
    DadosTreinoData data;
    data.diasAtrasMem = {900, 100, 200.7F, 300};
    data.diasAtrasMemDate = {"3/2", "2/3", "5/3", "2/3"};
    // Dates read day/month. "3/2" is in February and is dropped, the later of the two entries for
    // Tuesday 2/3 wins, and 200.7 loses its fraction.
    EXPECT_EQ(scoresFrom(QDate(2027, 3, 1), data.skill(Habilidades::Memoria)), (WeekScores{0, 300, 0, 0, 200, 0, 0}));
}

}  // namespace
}  // namespace solvira
