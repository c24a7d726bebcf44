/*
 * Holds the rules of the faces game as functions without state: which emotions a level offers,
 * which pictures show them, which answers appear, and what a round is worth. The tables supply the
 * numbers and the caller supplies the Random. The manager and its components call these functions
 * and keep the results.
 */
#include "games/puzzles/faces/RostosRules.h"

#include <algorithm>
#include <cmath>

#include "engine/Numbers.h"
#include "engine/Random.h"
#include "training/level/Scoring.h"

namespace solvira {
namespace {

constexpr double kShareForTwoStars = 0.6;
constexpr double kShareForOneStar = 0.9;

}  // namespace

std::vector<IEmotion> emotionsOf(const RostosGameSO& game, EmotionGeneration generation) {
    std::vector<IEmotion> emotions;
    // ALL passes both tests and so gets the basic emotions followed by the mixed ones.
    if (generation != EmotionGeneration::MIXED) std::ranges::copy(game.emotionData, std::back_inserter(emotions));
    if (generation != EmotionGeneration::BASIC) std::ranges::copy(game.mixedEmotionData, std::back_inserter(emotions));
    return emotions;
}

FacePictures picturesOf(const RostosGameSO& game, const IEmotion& emotion) {
    if (const auto* mixed = std::get_if<MixedEmotionData>(&emotion)) {
        return {game.basic(mixed->eyesEmotion).eyesSprites[static_cast<int>(mixed->eyeIntensity)],
                game.basic(mixed->mouthEmotion).mouthSprites[static_cast<int>(mixed->mouthIntensity)]};
    }
    const auto& basic = std::get<EmotionData>(emotion);
    return {basic.eyesSprites.first(), basic.mouthSprites.first()};
}

std::vector<IEmotion> drawAnswers(const RostosGameSO& game, EmotionGeneration generation, const IEmotion& face,
                                  int count, Random& random) {
    // The face and its halves go in before the others, so a small count cannot crowd them out, and
    // a level of only mixed emotions still offers both halves.
    std::vector<IEmotion> answers{face};
    if (const auto* mixed = std::get_if<MixedEmotionData>(&face)) {
        answers.emplace_back(game.basic(mixed->mouthEmotion));
        answers.emplace_back(game.basic(mixed->eyesEmotion));
    }
    std::vector<IEmotion> others = emotionsOf(game, generation);
    random.shuffle(others);
    for (const IEmotion& other : others) {
        // The level's emotions can include the face and its halves again, so the search skips
        // repeats. With too few others, the list stays shorter than count.
        if (std::ssize(answers) < count && std::ranges::find(answers, other) == answers.end()) answers.push_back(other);
    }
    random.shuffle(answers);
    return answers;
}

int rostosScore(const RostosLevelsSO& table, const RostosLevel& row, int level, const RostosResult& result) {
    const double speed = std::max(0.0, table.maxExpectedTime - result.answerTime) * table.speedBonus;
    // On a side of 4 with a quarter uncovered, this is 0.75 * 4 = 3 times chunkBonus; with
    // everything seen it is 0.
    const double unseen = (1 - result.unmaskPercentage) * row.tamanhoMatriz * table.chunkBonus;
    const int answer = static_cast<int>(result.match) * table.answerPoints;
    // Adding 1 keeps level 0 valid: log3(1) is 0, which leaves just baseScore.
    const double difficulty = table.multiplierDif * log3(level + 1) + table.baseScore;
    const int mixed = row.emocoesPossiveis == EmotionGeneration::BASIC ? 0 : 2 * table.mixedEmotionBonus;
    const double intensity = table.bonusIntensidade * static_cast<int>(row.intensidadeMaxima) + 1;
    return roundToInt((speed + unseen + answer + difficulty + mixed) * intensity);
}

int rostosStars(const RostosLevel& row, const RostosResult& result) {
    if (result.match == AnswerMatch::Wrong) return 0;
    // The limits belong to the lower rating: on a masked level a share of 0.59 gives 3 stars, 0.6
    // gives 2 and 0.9 gives 1.
    if (!row.hasMask || result.unmaskPercentage < kShareForTwoStars) return 3;
    return result.unmaskPercentage < kShareForOneStar ? 2 : 1;
}

int cellsPerReveal(const RostosLevelsSO& table, const RostosLevel& row) {
    // Divides by the longest wait for a cell and drops the fraction: a value of 5 with waits of
    // 0.5 plus up to 1.5 opens 2 cells.
    return truncateToInt(table.revealTimeValue / (row.velocidadeRevelacaoMinima + row.velocidadeRevelacaoVariavel));
}

}  // namespace solvira
