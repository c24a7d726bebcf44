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

/// The pool is one JSON object whose list has an event a line. Each line is padded with spaces to whole cipher pieces,
/// so that it enciphers alike wherever it stands; only the first event's line begins without a comma.
QByteArray padded(QByteArray line) {
    const qsizetype lineBreak = 1;
    const qsizetype past = (line.size() + lineBreak) % FileEncryption::Pieces::kPieceBytes;
    if (past != 0) line.append(FileEncryption::Pieces::kPieceBytes - past, ' ');
    return line.append('\n');
}

QByteArray poolHead() {
    return padded(QByteArray("{\"") + kPoolKey + "\": [");
}

constexpr const char* kPoolTail = "]}";

QByteArray lineOf(const EventsDescriptor& event, bool first) {
    const std::string json = writeRecord(event).dump(-1, ' ', false, Json::error_handler_t::replace);
    return padded((first ? " " : ",") + QByteArray::fromStdString(json));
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
    queue({storedDateTime(service<Clock>().now()), name, std::move(data)});
    sendOrSave();
}

void EventsHandler::queue(EventsDescriptor event) {
    eventsQueue.push_back(std::move(event));
    pooled_ = false;
}

void EventsHandler::dropFirst() {
    eventsQueue.pop_front();
    if (!pieces_.empty()) pieces_.pop_front();
    first_.clear();
    pooled_ = false;
}

const FileEncryption::Pieces& EventsHandler::cipher() {
    if (!cipher_) {
        cipher_.emplace(savePassPhrase());
        head_ = cipher_->inner(poolHead());
    }
    return *cipher_;
}

void EventsHandler::saveData() {
    if (pooled_) return;
    const FileEncryption::Pieces& pieces = cipher();
    if (pieces_.size() > eventsQueue.size()) {
        pieces_.clear();
        first_.clear();
    }
    while (pieces_.size() < eventsQueue.size())
        pieces_.push_back(pieces.inner(lineOf(eventsQueue[pieces_.size()], false)));
    QByteArray pool = head_;
    if (!eventsQueue.empty() && first_.isEmpty()) first_ = pieces.inner(lineOf(eventsQueue.front(), true));
    pool += first_;
    for (size_t event = 1; event < pieces_.size(); ++event) pool += pieces_[event];
    pool += pieces.last(kPoolTail);
    pooled_ = Files::replace(poolPath(), pool);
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
    const bool mistyped = logMistyped("The analytics pool", *pool, {{kPoolKey, writeRecord(eventsQueue)}});
    const bool dropped =
        std::erase_if(eventsQueue, [](const EventsDescriptor& event) { return event.eventName.isEmpty(); }) > 0;
    pooled_ = !mistyped && !dropped;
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
        dropFirst();
        // Otherwise a kill would have the event sent again at the next start.
        saveData();
        co_await realSeconds(kSecondsBetweenEvents);
    }
}

}  // namespace solvira
