#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <optional>

namespace solvira {

struct HumorData;

/// Moods run from 1 (very well) to 5 (very unwell).
inline constexpr int kMoodCount = 5;

/// A mood as scenes show it: `mood` (0 outside the scale), `phrase` and `picture`.
QVariantMap moodLook(int mood);

/// The first answer logged for a day.
std::optional<int> moodOn(const HumorData& log, QDate day);

}  // namespace solvira
