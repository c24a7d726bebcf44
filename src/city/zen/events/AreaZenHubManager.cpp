/*
 * Fills the hub with the current or coming event and with the past ones the player has decorated.
 * onStart launches the loading, which ends in show whether or not an event was found; show sets
 * the event's panels first and then builds the list of past events, which depends on them. An
 * event needs both valid data and a scene of its own to get a panel.
 */
#include "city/zen/events/AreaZenHubManager.h"

#include "city/zen/events/AZEventoHandler.h"
#include "city/zen/model/AreaZenSaveHandler.h"
#include "city/zen/model/AreaZenScriptableObj.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Reachability.h"
#include "engine/text/Phrases.h"

namespace solvira {

namespace {

QString dayAndMonth(QDate date) {
    return QString("%1/%2").arg(date.day()).arg(date.month());
}

}  // namespace

// For "24/6" the phrase receives "24" and the month's full name. A text that is not two parts with
// a month from 1 to 12 comes back unchanged.
QString AreaZenHubManager::spokenDate(const QString& dayAndMonth, const QString& language) const {
    const QStringList parts = dayAndMonth.split(u'/');
    bool isNumber = false;
    // value(1) yields an empty text when there is no slash, where parts[1] would be out of range.
    const int month = parts.value(1).toInt(&isNumber);
    if (parts.size() != 2 || !isNumber || month < 1 || month > 12) return dayAndMonth;
    const Language spoken = languageNamed(language);
    // Month names are English for every language but Portuguese.
    const QLocale locale(spoken == Language::Portuguese ? "pt_BR" : "en_GB");
    return service<Phrases>()
        .text("AreaZen/Hub/Data", spoken)
        .arg(parts[0], locale.monthName(month, QLocale::LongFormat));
}

void AreaZenHubManager::onStart() {
    offline = !service<Reachability>().isOnline();
    // Offline the wait for the configuration would never end, so it is not begun; the past events
    // are not listed either, since show is what lists them.
    if (!offline) startRoutine(WaitForRemoteConfig());
}

Routine AreaZenHubManager::WaitForRemoteConfig() {
    // The override replaces the remote data but passes the same checks in make.
    if (overrideEvento) {
        show(AZEventoAtual::make(overrideEventoAtual, overrideEventoDataInicio, overrideEventoDataFim));
        co_return;
    }
    auto* handler = addComponent<AZEventoHandler>();
    co_await handler->GetEventData();
    show(handler->evento());
}

void AreaZenHubManager::show(const std::optional<AZEventoAtual>& event) {
    const AreaZenCena* scene = event ? AreaZenScriptableObj::instance().GetAreaZenCena(event->eventoAtual) : nullptr;
    if (scene) {
        ShowEventPanels(*event, *scene);
    } else {
        logWarning("Não foram encontrados dados da cena de evento! Desativando eventos da area zen.");
    }
    // painelEventoAtual is set in ShowEventPanels, which is reached only with an event, so the
    // dereference relies on the panels being set first.
    LoadOldEvents(painelEventoAtual ? event->eventoAtual : QString());
}

void AreaZenHubManager::ShowEventPanels(const AZEventoAtual& event, const AreaZenCena& scene) {
    const QDateTime now = service<Clock>().now();
    const bool running = event.eventoEmAndamento(now);
    QStringList tokens{dayAndMonth(event.dataInicio)};
    // A coming event has one token, its start; a running one has three, with the end and the
    // resource's name.
    if (running) tokens << dayAndMonth(event.dataFim) << event.recursoFrase();

    localTokens = tokens;
    tituloTexto = event.eventoFrase() + ' ' + QString::number(event.dataInicio.year());
    painelEventoAtualIcone = scene.iconeCena;
    eventScene = scene.cena;
    painelEventoAtual = running;
    // Both panels stay closed for an event that is over.
    painelEventoFuturo = event.isComing(now);
}

void AreaZenHubManager::LoadOldEvents(const QString& runningEvent) {
    QVariantList buttons;
    for (const AreaZenData::Cena& record : AreaZenSaveHandler::data().GetCenasEvento()) {
        const AreaZenCena* scene = AreaZenScriptableObj::instance().GetAreaZenCena(record.nomeCena);
        // The running event has its own panel. A coming one is not left out, so its scene from an
        // earlier time can still be visited.
        if (!scene || record.nomeCena == runningEvent) continue;
        // A scene that was opened but holds no decoration gets no button.
        if (!record.initialized || AreaZenSaveHandler::countDecorated(record.nomeCena) == 0) continue;
        buttons << QVariantMap{{"icone", scene->iconeCena}, {"nome", scene->tituloFrase}, {"cena", scene->cena}};
    }
    eventosPassados = buttons;
}

}  // namespace solvira
