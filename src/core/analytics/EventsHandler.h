#pragma once

#include <QDateTime>
#include <QPointer>
#include <deque>
#include <optional>

#include "core/save/DataDictionary.h"
#include "core/save/FileEncryption.h"
#include "engine/App.h"
#include "engine/Component.h"

namespace solvira {

/// One analytics event.
struct EventsDescriptor {
    QString timeData;  ///< When it happened.
    QString eventName = "custom";
    DataDictionary eventData;
};

/// The one entry point for analytics. Events go out one a second while the device is online, and wait in an enciphered
/// pool file otherwise.
class EventsHandler : public Component {
public:
    /// The live handler; the first call makes it and reads the pool.
    static EventsHandler& instance();

    /// The events not sent yet, oldest first. Only the handler changes it.
    std::deque<EventsDescriptor> eventsQueue;

    /// Queues an event under its lower-cased name, which is also added to the parameters as "event_name".
    void newEvent(const QString& eType, DataDictionary data = {});
    /// Writes the queue to the pool file.
    void saveData();
    /// Writes it two frames later, once a scene being opened has been drawn; the writes asked for meanwhile are one.
    void saveSoon();

protected:
    void onAwake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void loadData();
    void queue(EventsDescriptor event);
    void dropFirst();
    const FileEncryption::Pieces& cipher();
    void sendOrSave();
    Routine sendData();
    Routine saveAfterFrames();

    static inline Static<QPointer<EventsHandler>> instance_;

    RoutineHandle sending_;
    RoutineHandle pendingSave_;
    /// The enciphered pieces of the pool file of the first events queued, each as it stands after another event: the
    /// file is written again after every event sent, and enciphering each event once keeps that work in step with the
    /// events rather than with the queue's length.
    std::deque<QByteArray> pieces_;
    /// The first event's piece, which has no comma before it.
    QByteArray first_;
    std::optional<FileEncryption::Pieces> cipher_;
    QByteArray head_;
    /// The pool file holds the queue as it is.
    bool pooled_ = false;
};

}  // namespace solvira
