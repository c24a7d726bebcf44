/*
 * Turns an emotion into its phrase key and grades an answer against the face.
 */
#include "games/puzzles/faces/Emotions.h"

#include <array>

namespace solvira {

QString emotionPhrase(const IEmotion& emotion) {
    // Indexed by the value of Emotions, so both orders must agree: SADNESS is 4 and picks
    // Tristeza.
    static constexpr std::array kNames{"Neutro", "Nojo", "Medo", "Surpresa", "Tristeza", "Alegria", "Raiva"};
    if (const auto* mixed = std::get_if<MixedEmotionData>(&emotion)) return mixed->localization;
    return QString("Jogos/Rostos/Emocoes/") +
           kNames[static_cast<std::size_t>(std::get<EmotionData>(emotion).emotionType)];
}

AnswerMatch matchOf(const IEmotion& face, const IEmotion& answered) {
    if (face == answered) return AnswerMatch::Full;
    const auto* mixedFace = std::get_if<MixedEmotionData>(&face);
    const auto* basicAnswer = std::get_if<EmotionData>(&answered);
    // Half marks need a mixed face and a basic answer; a different mixed answer is wrong even if
    // it shares the eyes.
    if (!mixedFace || !basicAnswer) return AnswerMatch::Wrong;

    const Emotions named = basicAnswer->emotionType;
    return named == mixedFace->eyesEmotion || named == mixedFace->mouthEmotion ? AnswerMatch::Half : AnswerMatch::Wrong;
}

}  // namespace solvira
