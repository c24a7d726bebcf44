#pragma once

#include <vector>

#include "games/puzzles/faces/RostosTables.h"

namespace solvira {

class Random;

/// Every emotion that a level may show.
std::vector<IEmotion> emotionsOf(const RostosGameSO& game, EmotionGeneration generation);

struct FacePictures {
    QString eyes;
    QString mouth;
};

/// A mixed emotion names its intensities; a basic one always shows the strong pictures.
FacePictures picturesOf(const RostosGameSO& game, const IEmotion& emotion);

/// Up to `count` different answers in random order: the face's emotion, the two halves of a mixed one, and others of
/// the level.
std::vector<IEmotion> drawAnswers(const RostosGameSO& game, EmotionGeneration generation, const IEmotion& face,
                                  int count, Random& random);

/// How a round went.
struct RostosResult {
    AnswerMatch match = AnswerMatch::Wrong;
    double answerTime = 0;
    double unmaskPercentage = 1;  ///< 0 to 1
};

int rostosScore(const RostosLevelsSO& table, const RostosLevel& row, int level, const RostosResult& result);

/// 0 for a lost round; on a masked level, more for seeing less.
int rostosStars(const RostosLevel& row, const RostosResult& result);

/// The cells that one bought reveal opens.
int cellsPerReveal(const RostosLevelsSO& table, const RostosLevel& row);

}  // namespace solvira
