/*
 * Connects the seasonal event to the games. GetEventData has to finish before the questions about
 * the event can be answered with yes; until then, and after a failed load, there is no event. The
 * day's count lives in the preferences beside the date of its last change, so it is shared by all
 * handlers and survives a restart.
 */
#include "city/zen/events/AZEventoHandler.h"

#include "city/zen/events/ClickableEventResource.h"
#include "city/zen/model/ResourcesScriptableObject.h"
#include "core/accounts/RemoteConfigFirebase.h"
#include "core/save/StoredText.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/stage/Stage.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

constexpr const char* kCountKey = "DailyCollectedEventResource";
constexpr const char* kDateKey = "LastCollectEventResourceDate";

}  // namespace

void AZEventoHandler::offerPickups(GameExtras& extras) {
    // Nothing is created yet: the handler is added to the component that later calls this
    // function.
    extras.addEventLoader = [](Component& manager) { return manager.addComponent<AZEventoHandler>(); };
    extras.eventPickup = Stage::urlOf("Zen/EventPickup.qml");
}

// Reading can also write. With 3 pickups stored yesterday, the first call today stores 0 with
// today's date and returns 0; further calls today leave both alone.
int AZEventoHandler::DailyCollectedResources() {
    const Preferences& preferences = service<Preferences>();
    const std::optional<QDateTime> changed = parseStoredDate(preferences.getText(kDateKey));
    if (!changed) {
        // Taken as now, and stored as such so that tomorrow is a new day.
        setDailyCollectedResources(preferences.getInt(kCountKey));
    } else if (changed->date() < service<Clock>().today()) {
        setDailyCollectedResources(0);
    }
    // Read again, since either branch may have just stored a new count.
    return preferences.getInt(kCountKey);
}

void AZEventoHandler::setDailyCollectedResources(int count) {
    service<Preferences>().setInt(kCountKey, count);
    // The date goes with every count, as it is what tells a count of today from an old one.
    service<Preferences>().setText(kDateKey, storedDateTime(service<Clock>().now()));
}

Routine AZEventoHandler::GetEventData() {
    const RemoteConfigFirebase* config = addComponent<RemoteConfigFirebase>();
    // loadSuccess says nothing until loading has finished, so it is tested after this wait.
    co_await until([config] { return *config->finishedLoading; });
    if (!config->loadSuccess) {
        logWarning("Load do Remote Config falhou. Desativando eventos da area zen.");
        co_return;
    }
    const QString value = config->GetStringData("evento_atual_az");
    if (value.isEmpty()) {
        logWarning("Dados do evento atual vieram vazios do Remote Config! Desativando eventos da area zen.");
        co_return;
    }
    eventoAtual = AZEventoAtual::parse(value);
}

bool AZEventoHandler::eventoEmAndamento() const {
    return eventoAtual && eventoAtual->eventoEmAndamento(service<Clock>().now());
}

bool AZEventoHandler::hasResourceLeftToday() const {
    // The order matters: the event is tested before it is used, and without a resource the stored
    // count is not touched.
    return eventoAtual && eventoAtual->recurso() &&
           DailyCollectedResources() < ResourcesScriptableObject::instance().resourceEventDailyLimit;
}

void AZEventoHandler::dropResource() {
    auto* pickup = world().find<ClickableEventResource>(true);
    // hasResourceLeftToday has confirmed both the event and its resource, which allows the two
    // dereferences. The count is not raised here.
    if (pickup && hasResourceLeftToday()) pickup->SetupAndCollect(*eventoAtual->recurso());
}

}  // namespace solvira
