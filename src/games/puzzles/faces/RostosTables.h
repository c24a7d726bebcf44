#pragma once

#include <vector>

#include "games/puzzles/faces/Emotions.h"
#include "training/difficulty/Nivel.h"

namespace solvira {

struct RostosPersonData {
    QString faceSprite;
    QString hairSprite;
    double shoulderWidth = 0;
    QStringList shirtColors;
};

/// The two people and their emotions (data/faces/emotions.json).
struct RostosGameSO {
    RostosGameSO();

    /// The basic emotion of that type; the table holds all seven.
    const EmotionData& basic(Emotions type) const;

    RostosPersonData manData;
    RostosPersonData womanData;
    std::vector<EmotionData> emotionData;
    std::vector<MixedEmotionData> mixedEmotionData;
};

struct RostosLevel {
    EmotionGeneration emocoesPossiveis = EmotionGeneration::BASIC;
    EmotionIntensities intensidadeMaxima = EmotionIntensities::STRONG;
    bool hasMask = false;
    double velocidadeRevelacaoMinima = 0;    ///< seconds between two cells, at least
    double velocidadeRevelacaoVariavel = 0;  ///< and at most this much more
    int tamanhoMatriz = 1;                   ///< cells on each side of the mask
    Nivel nivel = Nivel::facil;
};

/// The levels and the weights of the score (data/faces/levels.json).
struct RostosLevelsSO {
    RostosLevelsSO();

    int baseScore = 0;
    double multiplierDif = 0;
    double bonusIntensidade = 0;
    double maxExpectedTime = 0;
    int mixedEmotionBonus = 0;
    int speedBonus = 0;
    int chunkBonus = 0;
    int answerPoints = 0;
    int revealTimeValue = 0;     ///< the seconds of uncovering that a bought reveal is worth
    double secondsToNotice = 0;  ///< the person is in view, uncovered, this long before the face shows its emotion
    std::vector<RostosLevel> levels;
};

}  // namespace solvira
