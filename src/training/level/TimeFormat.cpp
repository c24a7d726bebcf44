/*
 * Turns seconds into clock text: 89.6 rounds to 90 and gives "01:30"; minutes run past 59, so 3600
 * gives "60:00".
 */
#include "training/level/TimeFormat.h"

#include <algorithm>
#include <cmath>

namespace solvira {

QString formatTime(double tempoDeJogo) {
    constexpr long kSecondsPerMinute = 60;
    const long total = std::lrint(std::max(tempoDeJogo, 0.0));
    return QString::asprintf("%02ld:%02ld", total / kSecondsPerMinute, total % kSecondsPerMinute);
}

}  // namespace solvira
