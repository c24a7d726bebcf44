/*
 * Keeps channels and scheduled notifications in memory and in a JSON file, and hands those that
 * fall due to display(). Everything is driven by onFrame(): it writes pending changes and, less
 * often, looks for due notifications. deliver() decides whether one is shown and puts repeating
 * ones back with their next time. Time paces these steps, while Clock supplies the date that fire
 * times are compared with.
 */
#include "platform/ScheduledNotifications.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/JsonFile.h"
#include "platform/NotificationJson.h"

namespace solvira {
namespace {

constexpr double kSecondsBetweenChecks = 1;
constexpr double kSecondsBeforeStoring = 0.25;
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;
// A reminder that fell due long ago, while the app was closed, is no use to someone who has just opened it.
constexpr qint64 kLatestDeliverySeconds = 60 * 60;

/// Whole days keep their time of day when daylight saving begins or ends.
QDateTime repeated(const Notification& notification, qint64 times) {
    const qint64 seconds = notification.repeatInterval.count() * times;
    // Also sends a zero interval to the line below, where it adds no days and gives the fire time
    // itself.
    if (notification.repeatInterval.count() % kSecondsPerDay != 0) return notification.fireTime.addSecs(seconds);
    return notification.fireTime.addDays(seconds / kSecondsPerDay);
}

/// How many repeats lie between the fire time and `now`.
qint64 repeatsUntil(const Notification& notification, const QDateTime& now) {
    if (notification.repeatInterval.count() <= 0) return 0;
    // Starts one above the estimate and counts down to the last repeat not after `now`: hourly
    // from 10:00, at 12:30, it tries 3 (13:00) and settles on 2. The extra one matters when a day
    // has only 23 hours and the division falls short.
    qint64 times = notification.fireTime.secsTo(now) / notification.repeatInterval.count() + 1;
    while (times > 0 && repeated(notification, times) > now) --times;
    return times;
}

}  // namespace

ScheduledNotifications::ScheduledNotifications(QString path)
    : path_(std::move(path)), frames_(world().frameStarted.subscribe([this] { onFrame(); })) {
    readJsonFile(path_, [this](const Json& stored) {
        stored.at("channels").get_to(channels_);
        stored.at("scheduled").get_to(scheduled_);
        // Remembers what the file holds, so store() can skip a write that would change nothing.
        stored_ = stored;
    });
    // schedule() refuses invalid times as well, so the date arithmetic only meets valid ones.
    std::erase_if(scheduled_, [](const Notification& notification) { return !notification.fireTime.isValid(); });
}

ScheduledNotifications::~ScheduledNotifications() {
    // Writes a change that was still waiting for its delay.
    if (unstoredSince_) store();
}

void ScheduledNotifications::registerChannel(const NotificationChannel& channel) {
    // Every visit to the hub registers its channels again; an unchanged one is not written anew.
    if (std::ranges::find(channels_, channel) != channels_.end()) return;
    // Notifications refer to channels by id, so those already scheduled follow the replacement.
    std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(channel);
    storeSoon();
}

void ScheduledNotifications::schedule(const Notification& notification) {
    if (!notification.fireTime.isValid()) return logWarning("A notification without a valid time was not scheduled");
    scheduled_.push_back(notification);
    storeSoon();
}

void ScheduledNotifications::cancelAllScheduled() {
    if (scheduled_.empty()) return;
    scheduled_.clear();
    storeSoon();
}

void ScheduledNotifications::onFrame() {
    const double seconds = service<Time>().realNow();
    // Counted from the first unwritten change: one made at 10.0 s is written by the first frame at
    // or after 10.25 s.
    if (unstoredSince_ && seconds >= *unstoredSince_ + kSecondsBeforeStoring) store();
    if (seconds < nextCheck_) return;
    nextCheck_ = seconds + kSecondsBetweenChecks;

    const QDateTime now = service<Clock>().now();
    const auto isDue = [&](const Notification& notification) { return notification.fireTime <= now; };
    if (std::ranges::none_of(scheduled_, isDue)) return;
    // The list is emptied before the loop because deliver() and the else branch append to it;
    // appending to the vector being walked could invalidate the iteration.
    for (const Notification& notification : std::exchange(scheduled_, {})) {
        if (isDue(notification)) {
            deliver(notification, now);
        } else {
            scheduled_.push_back(notification);
        }
    }
    storeSoon();
}

// Shows at most one notification however many repeats were missed. A daily one due Monday 18:00
// and first checked Thursday 18:30 has 3 missed repeats; Thursday's is 30 minutes old, so it is
// shown, and the next is Friday 18:00. Checked at 20:00 it would not be shown but would still move
// to Friday.
void ScheduledNotifications::deliver(Notification notification, const QDateTime& now) {
    const qint64 missed = repeatsUntil(notification, now);
    const bool timely = repeated(notification, missed).secsTo(now) <= kLatestDeliverySeconds;
    const auto channel = std::ranges::find(channels_, notification.channelId, &NotificationChannel::id);
    if (timely && channel != channels_.end() && channel->enabled) display(notification, *channel);

    // A single notification ends here, shown or not, since it is not put back.
    if (notification.repeatInterval.count() <= 0) return;
    // The first repeat after `now`, so it is not due again at once.
    notification.fireTime = repeated(notification, missed + 1);
    scheduled_.push_back(std::move(notification));
}

void ScheduledNotifications::storeSoon() {
    // Keeps the time of the earliest change, so further ones do not postpone the write.
    if (!unstoredSince_) unstoredSince_ = service<Time>().realNow();
}

void ScheduledNotifications::store() {
    // Cleared even if the write then fails, so a full disk is not tried again on every frame; the
    // next change brings another attempt.
    unstoredSince_.reset();
    Json json = {{"channels", channels_}, {"scheduled", scheduled_}};
    // Cancelling everything and scheduling the same again within the delay costs no write.
    if (json != stored_ && writeJsonFile(path_, json)) stored_ = std::move(json);
}

}  // namespace solvira
