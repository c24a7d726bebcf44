#pragma once

#include "city/zen/events/AZEventoAtual.h"
#include "training/level/GameExtras.h"

namespace solvira {

/// Loads the seasonal event from the remote configuration, and counts the day's pickups.
class AZEventoHandler : public SeasonalEventLoader {
public:
    /// Lets every game scene drop the event's resource after a win.
    static void offerPickups(GameExtras& extras);

    /// The pickups so far today.
    static int DailyCollectedResources();
    static void setDailyCollectedResources(int count);

    /// Started offline, it never ends.
    Routine GetEventData() override;
    /// Nothing until the event has been loaded.
    const std::optional<AZEventoAtual>& evento() const { return eventoAtual; }

    bool hasEvent() const override { return eventoAtual.has_value(); }
    bool eventoEmAndamento() const override;
    bool hasResourceLeftToday() const override;
    void dropResource() override;

private:
    std::optional<AZEventoAtual> eventoAtual;
};

}  // namespace solvira
