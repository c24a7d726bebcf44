#pragma once

#include <QStringList>
#include <QUrl>
#include <functional>

#include "engine/Component.h"

namespace solvira {

/// What a game scene needs to know of the zen area's seasonal event.
class SeasonalEventLoader : public solvira::Component {
public:
    /// Fetches the event; it may take as long as the network does.
    virtual Routine GetEventData() = 0;
    virtual bool hasEvent() const = 0;
    virtual bool eventoEmAndamento() const = 0;
    /// Whether the event has a resource, and today's pickups are below their limit.
    virtual bool hasResourceLeftToday() const = 0;
    /// Gives the player one pickup. `GameExtras::eventPickup` is on the stage by then.
    virtual void dropResource() = 0;
};

/// What higher layers add to every game scene; `src/app` fills in this service. Every part is optional.
struct GameExtras {
    /// Adds an event loader to a game's manager: `return manager.addComponent<MyLoader>();`.
    std::function<SeasonalEventLoader*(Component& manager)> addEventLoader;
    /// A QML item that covers the win screen from the moment when a resource drops.
    QUrl eventPickup;

    /// A QML button for the win screen's row of small buttons, and the ids of the games that offer it.
    QUrl photoButton;
    QStringList photoGames;
};

}  // namespace solvira
