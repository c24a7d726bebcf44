/*
 * Loads two lists of reminder texts for the current language and draws from them at random.
 */
#include "training/reminders/NotificacoesDesafiosSO.h"

#include "engine/Random.h"
#include "engine/Table.h"
#include "engine/text/Phrases.h"

namespace solvira {
namespace {

std::vector<TextoNotificacao> readTexts(const TableValue& list) {
    // An empty list is reported on loading, since the random picks need something to draw from.
    if (list.items().empty()) list.fail("needs at least one text");
    return list.list<TextoNotificacao>();
}

}  // namespace

TextoNotificacao TextoNotificacao::read(const TableValue& value) {
    return {value["titulo"], value["mensagem"]};
}

NotificacoesDesafiosSO::NotificacoesDesafiosSO() {
    // English reads the table whose name ends in "EN"; every other language shares the one without
    // a suffix.
    const bool inEnglish = service<Phrases>().language() == Language::English;
    const TableValue root =
        TableValue::load(QString("Settings/NotificacoesDesafioDiario%1.json").arg(inEnglish ? "EN" : ""));
    textosDesafioDiario = readTexts(root["textosDesafioDiario"]);
    textosTempoAusente = readTexts(root["textosTempoAusente"]);
}

TextoNotificacao NotificacoesDesafiosSO::msgDesafioDiario() const {
    return service<Random>().pick(textosDesafioDiario);
}

TextoNotificacao NotificacoesDesafiosSO::msgDiasAusente() const {
    return service<Random>().pick(textosTempoAusente);
}

}  // namespace solvira
