/*
 * Converts notification channels and notifications to and from their stored JSON form. Each pair
 * of functions has to agree on its keys, which are the file format.
 */
#include "platform/NotificationJson.h"

namespace solvira {

void to_json(Json& json, const NotificationChannel& channel) {
    json = {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", channel.importance},
            {"enabled", channel.enabled}};
}

// at() throws when a key is missing, and readJsonFile() then sets the whole file aside. A new key
// read this way would therefore make files stored earlier count as damaged.
void from_json(const Json& json, NotificationChannel& channel) {
    json.at("id").get_to(channel.id);
    json.at("name").get_to(channel.name);
    json.at("description").get_to(channel.description);
    json.at("importance").get_to(channel.importance);
    json.at("enabled").get_to(channel.enabled);
}

void to_json(Json& json, const Notification& notification) {
    // The key for channelId is "channel". ISODate keeps whole seconds only, and a local time is
    // written without an offset, so it is read back as local time in whatever zone then applies.
    json = {{"channel", notification.channelId},
            {"title", notification.title},
            {"text", notification.text},
            {"fireTime", notification.fireTime.toString(Qt::ISODate)},
            {"repeatSeconds", notification.repeatInterval.count()},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"intentData", notification.intentData}};
}

void from_json(const Json& json, Notification& notification) {
    json.at("channel").get_to(notification.channelId);
    json.at("title").get_to(notification.title);
    json.at("text").get_to(notification.text);
    // Text that is no date gives an invalid time instead of throwing; ScheduledNotifications drops
    // such entries after loading.
    notification.fireTime = QDateTime::fromString(json.at("fireTime").get<QString>(), Qt::ISODate);
    notification.repeatInterval = std::chrono::seconds(json.at("repeatSeconds").get<int>());
    json.at("smallIcon").get_to(notification.smallIcon);
    json.at("largeIcon").get_to(notification.largeIcon);
    json.at("intentData").get_to(notification.intentData);
}

}  // namespace solvira
