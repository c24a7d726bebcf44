/*
 * Checks the race's rules without opening a lap: letter case, word draws, obstacle times, scores
 * and word banks. The tests either load a language's design from its JSON file or fill one in by
 * hand, then compare the results of the rule functions with worked figures.
 */
#include <set>

#include "engine/Random.h"
#include "games/puzzles/race/rules/CorridaRules.h"
#include "support/AppTest.h"

namespace solvira {
namespace {

class RaceRulesTest : public AppTest {
protected:
    CorridaLevelDescriptor load(const QString& language = "pt") {
        return CorridaLevelDescriptor::load(QString("race/words-%1.json").arg(language));
    }
    void SetUp() override { launch(); }

    // The fixed seed makes the draws repeat from run to run.
    Random random{1};
};

TEST_F(RaceRulesTest, LetterCaseNeverMakesACapitalI) {
    EXPECT_EQ(inLetterCase("casa", Padrao::Minusculas, random), "casa");
    EXPECT_EQ(inLetterCase("casa", Padrao::PrimeiraMaiscula, random), "Casa");
    EXPECT_EQ(inLetterCase("ilha", Padrao::PrimeiraMaiscula, random), "ilha");
    std::set<QString> mixed;
    // The first letter is capital and the i never is, so d and a are left to vary: 2 × 2 = 4
    // spellings, which fifty draws must all reach.
    for (int draw = 0; draw < 50; ++draw) mixed.insert(inLetterCase("vida", Padrao::Mesclado, random));
    EXPECT_THAT(mixed, testing::UnorderedElementsAre("Vida", "ViDa", "VidA", "ViDA"));
}

TEST_F(RaceRulesTest, ALapHasDifferentWordsWithinTheRowsLengths) {
    CorridaLevelDescriptor design = load();
    design.levels[0] = {.wordSize = 5, .wordSizeVariance = 2, .lettersPattern = Padrao::Mesclado};
    const auto lengthsWith = [&](InfiniteTerms infinite) {
        std::set<qsizetype> lengths;
        for (int lap = 0; lap < 50; ++lap) {
            std::set<QString> different;
            for (const QString& word : drawWords(design, 0, infinite, 5, random)) {
                // Mixed case could make one word look like two, so words are compared in lower
                // case.
                different.insert(word.toLower());
                lengths.insert(word.size());
            }
            EXPECT_EQ(different.size(), 5U);
        }
        return lengths;
    };
    EXPECT_THAT(lengthsWith({}), testing::ElementsAre(4, 5));
    EXPECT_THAT(lengthsWith({3}), testing::ElementsAre(4, 5, 6));
    EXPECT_THAT(lengthsWith({30}), testing::ElementsAre(4, 5, 6, 7, 8, 9));
    EXPECT_EQ(InfiniteTerms{29}.shorten(16), 14);
    EXPECT_EQ(InfiniteTerms{500}.shorten(16), 8);
}

TEST_F(RaceRulesTest, TimesAndScoreFollowTheRowAndItsRange) {
    CorridaLevelDescriptor design;
    design.upperCaseTimeMultiplier = 1.5;
    design.levels.assign(10, {4, 0, Padrao::Minusculas, 100, 20, 0});
    design.levels.back().lettersPattern = Padrao::Mesclado;
    design.timePerLevelRange = {{0, 2, 3, 2}, {5, 1, 2, 1.5}};
    design.extraTimePenalty = 2;
    design.multiplierDif = 50;
    design.scorePerLower = 5;
    design.scorePerMixed = 10;
    // Four letters at 2 s each plus 3 s give 11; the second range gives 4 × 1 + 2 = 6.
    EXPECT_EQ(design.GetObstacleDelay(0), 11);
    EXPECT_EQ(design.GetObstacleDelay(1), 6);
    EXPECT_EQ(design.GetTrainingTime(40), 1.5 * 8 * 5);
    EXPECT_EQ(corridaScore(design, 0, 20, -30), 100 + 100 - 100);
    // Twice (−30.2 − 20) is −100.4, which rounds down to −101.
    EXPECT_EQ(corridaScore(design, 9, 20, -30.2), 100 + 100 + 200 - 101);
}

TEST_F(RaceRulesTest, BothLanguagesHaveFullBanks) {
    for (const char* language : {"pt", "en"}) {
        const CorridaLevelDescriptor design = load(language);
        // The alphabet limits the one-letter bank, so 26 entries are enough there.
        for (int letters = 1; letters <= CorridaLevelDescriptor::kLongestWord; ++letters)
            EXPECT_GE(design.bank(letters).size(), letters == 1 ? 26 : 30) << language << letters;
    }
}

}  // namespace
}  // namespace solvira
