#pragma once

#include <QDateTime>
#include <QPointer>
#include <deque>

#include "core/save/DataDictionary.h"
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

    /// The events not sent yet, oldest first.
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
    void sendOrSave();
    Routine sendData();
    Routine saveAfterFrames();

    static inline Static<QPointer<EventsHandler>> instance_;

    RoutineHandle sending_;
    RoutineHandle pendingSave_;
    /// The JSON that the pool file holds.
    QString pooled_;
};

}  // namespace solvira
