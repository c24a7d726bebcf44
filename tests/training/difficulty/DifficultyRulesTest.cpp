/*
 * Checks the pure rules that turn a finished round into a change of level. The timed rules share
 * one hand-made table row and tier, and a common helper runs lists of cases through either of
 * them. Neighbouring cases sit on both sides of a threshold, so changing a number in the row or
 * tier moves the expected steps.
 */
#include "training/difficulty/DifficultyRules.h"

#include <gmock/gmock.h>

namespace solvira {
namespace {

using testing::ElementsAre;

/// Every threshold gives a different delta, so that the delta tells which branch was taken.
DificuldadesClass testRow() {
    DificuldadesClass row;
    row.tempoMinimo = 2;
    row.tempoMtRapido = 20;
    row.pontMinima = {.errosDiminuir = 1, .pontuacaoMinima = 80, .maxRepeticoes = 2, .difASomar = -1};
    row.mal.difADiminuir = 5;
    row.mal.errosMuitoMal = 3;
    return row;
}

TierRules testTier(double somaTempo) {
    // The sums added for speed, 4, 3, 2 and 2, come first, followed by the percentages that bound
    // the time bands. Only the time allowance varies between the tests.
    return {1, somaTempo, {4, 3, 2, 2}, {50, 25, -25, -75, 0, 0}};
}

struct Case {
    TimedRound round;
    int delta;
    int veryFastRun;
};

// Both timed rules have the same signature, so the type of one serves as the parameter for either.
void check(decltype(hitAndErrorStep) rule, const TierRules& tier, std::initializer_list<Case> cases) {
    for (const auto& [round, delta, veryFastRun] : cases) {
        SCOPED_TRACE(testing::Message() << round.acertos << " hits, " << round.erros << " errors, " << round.segundos);
        const DifficultyStep step = rule(round, testRow(), tier);
        EXPECT_EQ(step.delta, delta);
        EXPECT_EQ(step.veryFastRun, veryFastRun);
    }
}

// Two errors hold the level on one repetition and lower it by 1 on the second, the row's
// maxRepeticoes. Three errors reach errosMuitoMal and cost 5 at once.
TEST(DifficultyRules, HitsAndErrors) {
    check(hitAndErrorStep, testTier(1),
          {
              {{1, 0, 2.4, 0, 7}, 4, 7},
              {{1, 0, 2.5, 0, 7}, 3, 7},
              {{1, 0, 4, 1, 7}, 0, 7},
              {{1, 0, 5, 2, 7}, 1, 7},
              {{0, 0, 0, 2, 7}, 1, 7},
              {{5, 2, 9, 1, 7}, 0, 0},
              {{5, 2, 9, 2, 7}, -1, 0},
              {{5, 3, 9, 0, 7}, -5, 7},
          });
}

// Ten answers at 2 + 8 seconds each allow 100 seconds, so 99 still earns a step and 100 does not.
// A flawless 20 seconds extends the very fast run. The last two cases have no answers, which must
// not lead to a division by zero.
TEST(DifficultyRules, Percentage) {
    check(percentageStep, testTier(8),
          {
              {{10, 0, 20, 0, 0}, 3, 1},
              {{10, 0, 20, 0, 1}, 4, 2},
              {{10, 0, 99, 0, 1}, 2, 1},
              {{10, 0, 100, 1, 1}, 0, 1},
              {{10, 0, 100, 2, 1}, 1, 1},
              {{9, 1, 20, 1, 1}, 0, 0},
              {{9, 1, 20, 2, 1}, -1, 0},
              {{8, 2, 50, 0, 1}, 1, 0},
              {{4, 6, 99, 0, 1}, -1, 0},
              {{7, 3, 149, 0, 1}, -2, 0},
              {{7, 3, 150, 0, 1}, -1, 0},
              {{7, 3, 160, 0, 1}, -4, 0},
              {{0, 0, 5, 0, 1}, -7, 0},
              {{0, 0, 0, 0, 1}, -4, 0},
          });
}

TEST(DifficultyRules, OrigamiCardsAndFaces) {
    // 31 is just over half of 61 and 30 just under it, while 20 is just under a third.
    EXPECT_THAT((std::array{deltaOrigami(61, 31), deltaOrigami(61, 30), deltaOrigami(61, 20)}), ElementsAre(2, 1, 0));

    EXPECT_EQ(deltaContador({.venceu = true, .numeroAcertos = 3}), 1);
    EXPECT_EQ(deltaContador({.venceu = true, .numeroAcertos = 2}), 0);
    EXPECT_EQ(deltaContador({false, 5, 5, 4, 0, 0, 6}), -2);
    EXPECT_EQ(deltaContador({false, 5, 5, 4, 0, 3, 5}), -1);
    EXPECT_EQ(deltaContador({false, 5, 4, 4, 0, 2, 9}), 0);

    EXPECT_EQ(deltaRostos({true, 6, 0, 0}), 2);
    EXPECT_EQ(deltaRostos({true, 12, 0, 3}), 1);
    EXPECT_EQ(deltaRostos({true, 12, 0, 2}), 0);
    EXPECT_EQ(deltaRostos({false, 20, 2, 0}), -3);
    EXPECT_EQ(deltaRostos({false, 19, 1, 0}), 0);
}

TEST(DifficultyRules, TheGardenDrawsAmongLevelsThatCanBeImproved) {
    GardenProgress garden{.fases = std::vector<GardenProgress::Level>(9, {10, 12}), .inicioNiveisAleatorios = 6};
    garden.fases[0].bestMoves = 10;
    garden.fases[1].bestMoves = 0;
    // Level 0 is already at its 10 moves, level 1 has no result to improve, and 3 is the level
    // passed in.
    EXPECT_THAT(gardenDraw(garden, 3).candidates, ElementsAre(2, 4, 5, 6, 7));

    garden.fases.assign(9, {10, 10});
    // With nothing left to improve the draw falls back to the next level, 4. Once highestLevel is
    // 9 it takes the levels from inicioNiveisAleatorios on.
    EXPECT_THAT(gardenDraw(garden, 3).candidates, ElementsAre(4));
    garden.highestLevel = 9;
    EXPECT_THAT(gardenDraw(garden, 3).candidates, ElementsAre(6, 7, 8));
}

}  // namespace
}  // namespace solvira
