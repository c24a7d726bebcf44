/*
 * Draws the suits and answer buttons of a card-counting round and scores it. The functions keep no
 * state; chance comes from the caller's Random.
 */
#include "games/puzzles/cards/ContadorRules.h"

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "training/level/Scoring.h"

namespace solvira {

Naipes drawNaipes(int symbols, Random& random) {
    Naipes suits{0, 1, 2, 3};
    random.shuffle(suits);
    // The shuffle leaves each suit once in the first four slots, so only this fifth one can repeat
    // a suit.
    suits << random.range(0, kSuitCount);
    return suits.first(symbols);
}

Naipes drawNaipesOtherThan(const Naipes& target, Random& random) {
    Naipes suits = target;
    while (suits == target) suits = drawNaipes(static_cast<int>(target.size()), random);
    return suits;
}

QList<int> drawAnswers(int right, int answerRange, Random& random) {
    // The end is exclusive: right 5 and range 3 give the wrong answers 2, 3, 4, 6 and 7. Right 1
    // has nothing below it, so the end moves up to 6, giving 2 to 5.
    const int end = right > 1 ? right + answerRange : 2 * answerRange;
    QList<int> answers;
    for (int wrong = std::max(1, right - answerRange); wrong < end; ++wrong) {
        if (wrong != right) answers << wrong;
    }
    random.shuffle(answers);
    answers.resize(kAnswerButtons - 1);
    answers.insert(random.range(0, kAnswerButtons), right);
    return answers;
}

int contadorScore(const ContadorDificuldade& table, const ContadorLevel& row, int level, bool correct,
                  double reactionTime) {
    constexpr double kGreatestTilt = 180;
    const double forLevel = table.multiplierDif * log3(level) + table.baseScore;
    const double forCards =
        row.CardTiltVariation / kGreatestTilt * table.rotationBonus + (row.allBlack ? table.oneColorBonus : 0);
    // Answers slower than maxTime4Bonus earn nothing here instead of losing points.
    const double forSpeed = std::max(0.0, table.maxTime4Bonus - reactionTime) * table.reactionBonus;
    return roundToInt(static_cast<float>(forLevel + forCards + (correct ? table.rightScoreBonus : 0) + forSpeed));
}

}  // namespace solvira
