/*
 * Turns the time to the next midnight into text; until ConcluiuDesafio sets the date,
 * onFixedUpdate does nothing.
 */
#include "training/daily/panel/MostraTempoProxDesafio.h"

#include "engine/Clock.h"

namespace solvira {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

}  // namespace

void MostraTempoProxDesafio::ConcluiuDesafio() {
    if (!nextDate.isValid()) nextDate = service<Clock>().today().addDays(1).startOfDay();
    onFixedUpdate();
}

void MostraTempoProxDesafio::onFixedUpdate() {
    if (!nextDate.isValid()) return;
    // Whole minutes only: 5430 s give 90, shown as 1h 30min. The max holds it at 0 after midnight.
    const qint64 minutes = std::max<qint64>(0, service<Clock>().now().secsTo(nextDate) / kSecondsPerMinute);
    if (std::exchange(minutesShown_, minutes) == minutes) return;
    timeLeft = QString("<b>%1h %2min</b>").arg(minutes / kMinutesPerHour).arg(minutes % kMinutesPerHour);
}

}  // namespace solvira
