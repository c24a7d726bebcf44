#include "core/analytics/EventsHandler.h"

#include "cloud/Cloud.h"
#include "cloud/CloudAnalytics.h"
#include "core/save/FileEncryption.h"
#include "core/save/RecordJson.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Reachability.h"
#include "engine/World.h"
#include "engine/stage/Scenes.h"
#include "platform/Files.h"

namespace solvira {

void storedFields(EventsDescriptor& event, auto field) {
    field("timeData", event.timeData);
    field("eventName", event.eventName);
    field("eventArray", event.eventData);
}

namespace {

constexpr double kSecondsBetweenEvents = 1;
constexpr const char* kPoolKey = "unsentEvents";

QString poolPath() {
    return service<Files>().path("innerdata/event_pool.json");
}

void send(const EventsDescriptor& event) {
    logInfo("[EventsHandler::sendData] Sending event: " + event.eventName + " \n " +
            QString::fromStdString(writeRecord(event).dump()));
    AnalyticsEvent sent{event.eventName, {}};
    for (const auto& [key, value] : event.eventData) {
        if (value.isValid()) sent.params.emplace_back(key, DictArray::of(key, value).value);
    }
    service<Cloud>().analytics().logEvent(sent);
}

}  // namespace

EventsHandler& EventsHandler::instance() {
    if (!*instance_) world().addPersistent<EventsHandler>();
    return **instance_;
}

void EventsHandler::onAwake() {
    if (*instance_) return destroy();
    *instance_ = this;
    loadData();
}

void EventsHandler::onEnable() {
    listen(scenes().activeSceneChanged, [this](const QString&, const QString&) { sendOrSave(); });
}

void EventsHandler::onDestroy() {
    if (*instance_ == this) saveData();
}

void EventsHandler::newEvent(const QString& eType, DataDictionary data) {
    const QString name = eType.toLower();
    data["event_name"] = name;
    eventsQueue.push_back({storedDateTime(service<Clock>().now()), name, std::move(data)});
    sendOrSave();
}

void EventsHandler::saveData() {
    const QString pool = indentedJson({{kPoolKey, writeRecord(eventsQueue)}});
    if (pool != pooled_ && writeEnciphered(poolPath(), pool)) pooled_ = pool;
}

void EventsHandler::saveSoon() {
    // A whole queue, enciphered, takes longer to write the more events wait: it stays out of the frame of a swap.
    if (!pendingSave_.isRunning()) pendingSave_ = startRoutineQuietly(saveAfterFrames());
}

Routine EventsHandler::saveAfterFrames() {
    co_await nextFrame();
    co_await nextFrame();
    pendingSave_ = {};
    saveData();
}

void EventsHandler::loadData() {
    const std::optional<QByteArray> contents = Files::read(poolPath());
    if (!contents) return;
    const std::optional<Json> pool =
        parseRecord(FileEncryption::Decrypt(QString::fromUtf8(*contents), savePassPhrase()));
    if (!pool) return logWarning("The analytics pool cannot be read; its events are lost.");
    readRecord(pool->value(kPoolKey, Json()), eventsQueue);
    logMistyped("The analytics pool", *pool, {{kPoolKey, writeRecord(eventsQueue)}});
    std::erase_if(eventsQueue, [](const EventsDescriptor& event) { return event.eventName.isEmpty(); });
}

void EventsHandler::sendOrSave() {
    if (!service<Reachability>().isOnline()) return saveSoon();
    sending_.stop();
    // Nothing on the screen waits for it: a screen left alone rests between the events.
    sending_ = startRoutineQuietly(sendData());
}

Routine EventsHandler::sendData() {
    // After the frame in hand, which after a scene change draws the new scene.
    co_await nextFrame();
    while (!eventsQueue.empty() && service<Reachability>().isOnline()) {
        send(eventsQueue.front());
        eventsQueue.pop_front();
        // Otherwise a kill would have the event sent again at the next start.
        saveData();
        co_await realSeconds(kSecondsBetweenEvents);
    }
}

}  // namespace solvira
