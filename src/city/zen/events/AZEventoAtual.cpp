/*
 * Turns the event's raw texts into a value that exists only with a name and two valid dates. parse
 * reads the JSON and hands its three texts to make, which does the checking, so an event typed in
 * by hand passes the same tests. Failure is an empty optional and a log line, not an exception.
 */
#include "city/zen/events/AZEventoAtual.h"

#include "city/zen/model/PhraseOr.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace solvira {

std::optional<AZEventoAtual> AZEventoAtual::parse(const QString& json) {
    try {
        const Json record = Json::parse(json.toStdString());
        // A missing key reads as an empty text, which make then turns down as a missing name or an
        // invalid date. A value of the wrong type throws and ends in the catch below.
        const auto text = [&](const char* key) { return record.value(key, QString()); };
        return make(text("eventoAtual"), text("eventoAtualDataInicio"), text("eventoAtualDataFim"));
    } catch (const Json::exception&) {
        logWarning("Dados do evento atual são inválidos. Desativando eventos da area zen.");
        return std::nullopt;
    }
}

std::optional<AZEventoAtual> AZEventoAtual::make(const QString& name, const QString& start, const QString& end) {
    if (name.isEmpty()) {
        logInfo("Não há dados de evento atual. Desativando eventos da area zen.");
        return std::nullopt;
    }
    // The values fill the struct's fields in the order of declaration; swapping the two dates
    // there would still compile.
    const AZEventoAtual event{name, ParseDateString(start), ParseDateString(end)};
    if (event.dataInicio.isValid() && event.dataFim.isValid()) return event;
    logWarning("Datas do evento atual são inválidas. Desativando eventos da area zen.");
    return std::nullopt;
}

QDate AZEventoAtual::ParseDateString(const QString& text) {
    const QStringList parts = text.split('/');
    if (parts.size() != 3) return {};
    // A part that is not a number reads as 0, which no day, month or year is.
    const int year = parts[2].toShort();
    // "24/6/2024" gives 24 June 2024, and "31/2/2024" an invalid date. The year is tested because
    // QDate accepts negative ones.
    return year > 0 ? QDate(year, parts[1].toShort(), parts[0].toShort()) : QDate();
}

std::optional<AreaZenRecurso> AZEventoAtual::recurso() const {
    // The name must match exactly. Any other event can run, but has no resource to collect.
    if (eventoAtual == kFestaJunina) return AreaZenRecurso::Milho;
    return std::nullopt;
}

QString AZEventoAtual::eventoFrase() const {
    // The event's name is both the end of the phrase's key and the fallback text.
    return phraseOr("AreaZen/Eventos/" + eventoAtual, eventoAtual);
}

QString AZEventoAtual::recursoFrase() const {
    if (!recurso()) return {};
    const QString name = resourceName(*recurso());
    return phraseOr("AreaZen/Recursos/" + name, name);
}

}  // namespace solvira
