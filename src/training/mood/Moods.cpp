/*
 * Gives a mood number its phrase and picture, and finds a day's mood in the saved log.
 */
#include "training/mood/Moods.h"

#include <array>

#include "core/save/StoredText.h"
#include "core/save/records/HumorData.h"

namespace solvira {

QVariantMap moodLook(int mood) {
    static constexpr std::array<const char*, kMoodCount> kNames{"MuitoBem", "Bem", "MaisOuMenos", "Mal", "MuitoMal"};
    if (mood < 1 || mood > kMoodCount) {
        return {{"mood", 0}, {"phrase", "Arousal/SemResposta"}, {"picture", "mood/art/humor-vazio"}};
    }
    return {{"mood", mood},
            {"phrase", QString("Arousal/") + kNames[mood - 1]},
            {"picture", QString("mood/art/humor-%1").arg(mood)}};
}

std::optional<int> moodOn(const HumorData& log, QDate day) {
    const auto month = std::ranges::find(log.humorSalvo, storedMonth(day), &HumorStruct::mes);
    if (month == log.humorSalvo.end()) return std::nullopt;
    // For day 3 the prefix is "3-", so the entry "3-2" gives mood 2 while "13-2" is passed over.
    // One character is enough, as moods stop at 5.
    const QString prefix = QString::number(day.day()) + '-';
    for (const QString& answer : month->humorSalvo.split(',')) {
        if (answer.startsWith(prefix)) return answer.mid(prefix.size(), 1).toInt();
    }
    return std::nullopt;
}

}  // namespace solvira
