/*
 * Answers whether something may happen now by comparing a stored day with the clock's today, and
 * keeps the play time in the preferences. Play, mood question and message list go through
 * opensNewDay, which stamps the day as it answers. The challenge rule keeps its date in the
 * player's save instead. The window and the allowance are read from the table once, at
 * construction.
 */
#include "training/daily/BlockGameUsageInfo.h"

#include "core/save/GeneralGameManager.h"
#include "core/save/StoredText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Table.h"
#include "platform/Preferences.h"

namespace solvira {
namespace {

constexpr auto kSessionTimeKey = "OlderSessionTime";
constexpr auto kNever = "1500/01/01";
constexpr double kMinutesPerHour = 60;
constexpr double kMillisecondsPerMinute = 60'000;

bool isToday(const QString& stored) {
    // Text that cannot be parsed counts as another day, so opensNewDay then answers true and
    // overwrites it.
    const std::optional<QDateTime> moment = parseStoredDate(stored);
    return moment && moment->date() == service<Clock>().today();
}

void setNewDate(const QString& key) {
    service<Preferences>().setText(key, storedDay(service<Clock>().today()));
    BlockGameUsageInfo::saveSessionTime(0, false);
}

/// True, and stamps today, when the key holds another day.
bool opensNewDay(const QString& key) {
    const QString stored = service<Preferences>().getText(key, kNever);
    logInfo(key + ": " + stored);
    if (isToday(stored)) return false;
    setNewDate(key);
    return true;
}

}  // namespace

BlockGameUsageInfo::BlockGameUsageInfo() {
    const TableValue root = TableValue::load("daily/usage.json");
    startTime = root["startTime"];
    endTime = root["endTime"];
    dailyAllowance = root["dailyAllowance"];
}

BlockGameUsageInfo& BlockGameUsageInfo::instance() {
    return service<BlockGameUsageInfo>();
}

bool BlockGameUsageInfo::canIPlay() const {
    const QTime time = service<Clock>().now().time();
    // The hour as a fraction: 18:30 becomes 18.5. Seconds are dropped, so an endTime of 22 still
    // admits 22:00:59.
    const double hour = time.hour() + time.minute() / kMinutesPerHour;
    // Tested before the day is looked at, so asking outside the window stamps nothing.
    if (hour < startTime || hour > endTime) return false;
    // On a new day the second test is skipped. Otherwise the allowance is turned from minutes into
    // milliseconds: 30 becomes 1,800,000, and a total of exactly that still passes.
    return opensNewDay("LastPlayDate") || getTotalSessionTime() <= dailyAllowance * kMillisecondsPerMinute;
}

bool BlockGameUsageInfo::canAskArousal() const {
    return opensNewDay("LastArousalDate");
}

bool BlockGameUsageInfo::checkMessageDate() const {
    return opensNewDay("LastMessageDate");
}

bool BlockGameUsageInfo::canChangeDailyChallenge() const {
    TreinoDiarioData& record = playerSave().areas.treinamentoDiario;
    if (record.desafioAtivo.empty()) return true;
    if (record.ultimoDiaDesafios.isEmpty() || isToday(record.ultimoDiaDesafios)) {
        logInfo("ultimoDiaDesafios: " + record.ultimoDiaDesafios);
        return false;
    }
    record.ultimoDiaDesafios = storedDateTime(service<Clock>().now());
    record.dirty = true;
    return true;
}

double BlockGameUsageInfo::getTotalSessionTime() {
    return service<Preferences>().getReal(kSessionTimeKey);
}

void BlockGameUsageInfo::saveSessionTime(double time, bool keepOld) {
    // With 60,000 stored, saving 30,000 gives 90,000 when keepOld is set and 30,000 when it is
    // not.
    const double total = (keepOld ? getTotalSessionTime() : 0) + time;
    service<Preferences>().setReal(kSessionTimeKey, total);
    logInfo(QString("Stored new time for today. Amount: %1. Total: %2").arg(time).arg(total));
}

}  // namespace solvira
