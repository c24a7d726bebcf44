/*
 * Appends the mood to the text of the current month's entry, which is created on demand.
 */
#include "core/save/records/HumorData.h"

#include "core/save/records/MonthEntry.h"
#include "engine/App.h"
#include "engine/Clock.h"

namespace solvira {

void HumorData::AddHumor(int escolha) {
    dirty = true;
    const QDateTime now = service<Clock>().now();
    QString& days = monthEntry(humorSalvo, now.date()).humorSalvo;
    const QString today = QString("%1-").arg(now.date().day());
    // The comma keeps day 5 from matching inside "15-"; the first entry has none before it.
    if (days.startsWith(today) || days.contains(',' + today)) return;
    days += today + QString("%1/%2,").arg(escolha).arg(now.toString("HH:mm"));
}

}  // namespace solvira
