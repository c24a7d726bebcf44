/*
 * Decides at start whether to announce the running event. The routine awaits the event data,
 * unlocks an earned hub if need be, waits while the popup is held, and then compares the event
 * with the last one recorded in the preferences.
 */
#include "city/zen/events/PopupEventoAreaZen.h"

#include "city/zen/events/AZEventoHandler.h"
#include "city/zen/model/AreaZenSaveHandler.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {

constexpr const char* kAnnouncedKey = "ultimo_evento_az";

}  // namespace

Routine PopupEventoAreaZen::VerificarEvento() {
    auto* handler = addComponent<AZEventoHandler>();
    co_await handler->GetEventData();
    if (!handler->eventoEmAndamento()) {
        LimparDadosEvento();
        co_return;
    }
    if (!AreaZenSaveHandler::GetHubUnlockStatus()) {
        // Leaves without recording the event, so a player who earns the hub later can still get
        // the announcement.
        if (!AreaZenSaveHandler::hubIsEarned()) co_return;
        AreaZenSaveHandler::data().DesbloquearHub();
    }
    // Must come before MostrarPopup, which records the event as announced.
    co_await until([this] { return !held; });
    MostrarPopup(*handler->evento());
}

void PopupEventoAreaZen::MostrarPopup(const AZEventoAtual& event) {
    // The start date's year is part of the key, so an event that runs past New Year keeps one key.
    const QString key = event.eventoAtual + ' ' + QString::number(event.dataInicio.year());
    if (service<Preferences>().getText(kAnnouncedKey) == key) return;
    service<Preferences>().setText(kAnnouncedKey, key);
    festaJuninaPopup = event.eventoAtual == AZEventoAtual::kFestaJunina;
}

void PopupEventoAreaZen::LimparDadosEvento() {
    service<Preferences>().setText(kAnnouncedKey, "");
}

}  // namespace solvira
