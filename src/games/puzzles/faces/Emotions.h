#pragma once

#include <QStringList>
#include <variant>

namespace solvira {

enum class Emotions { NEUTRAL, DISGUST, FEAR, SURPRISE, SADNESS, JOY, ANGER };

/// Also the index of a picture in a sprite list.
enum class EmotionIntensities { STRONG, LIGHT };

/// Which emotions a level draws from.
enum class EmotionGeneration { BASIC, MIXED, ALL };

/// A basic emotion and its pictures, one per intensity.
struct EmotionData {
    Emotions emotionType = Emotions::NEUTRAL;
    QStringList mouthSprites;
    QStringList eyesSprites;

    bool operator==(const EmotionData&) const = default;
};

/// The eyes of one emotion over the mouth of another.
struct MixedEmotionData {
    QString name;
    QString localization;
    Emotions eyesEmotion = Emotions::NEUTRAL;
    EmotionIntensities eyeIntensity = EmotionIntensities::STRONG;
    Emotions mouthEmotion = Emotions::NEUTRAL;
    EmotionIntensities mouthIntensity = EmotionIntensities::STRONG;

    bool operator==(const MixedEmotionData&) const = default;
};

using IEmotion = std::variant<EmotionData, MixedEmotionData>;

inline bool isMixedEmotion(const IEmotion& emotion) {
    return std::holds_alternative<MixedEmotionData>(emotion);
}

/// The phrase that names the emotion.
QString emotionPhrase(const IEmotion& emotion);

/// How well an answer fits a face. The values are the score's factor.
enum class AnswerMatch { Wrong = 0, Half = 1, Full = 2 };

/// Naming only the eyes or only the mouth of a mixed face is half right.
AnswerMatch matchOf(const IEmotion& face, const IEmotion& answered);

}  // namespace solvira
