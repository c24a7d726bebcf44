/*
 * Builds the shared texts by joining translated phrases with the level, player code and web
 * address; the order of the pieces is fixed here, and only their wording comes from the phrases.
 */
#include "core/share/ShareText.h"

#include <QStringList>

#include "engine/text/Phrases.h"

namespace solvira {

namespace {

QString sharePhrase(const QString& name) {
    return phrase("Jogos/Compartilhar/" + name);
}

}  // namespace

QString shareText(const QString& gameID, const QString& fase, const QString& address) {
    static const QStringList kGames{"Corrida", "Mercado", "Gatinhos", "Jardim",
                                    "Imas",    "Origami", "Contador", "Rostos"};
    if (fase != kSharedReport) {
        // This text leaves the level out.
        if (gameID == "Exercicios") return sharePhrase(gameID) + " " + address;
        // The race's phrase, like the report's, brings its own blank.
        const QString blank = gameID == "Corrida" ? "" : " ";
        // "Mercado" at level 3 gives the VenciaFase phrase, "3", the Mercado phrase, a blank and
        // the address.
        if (kGames.contains(gameID)) return sharePhrase("VenciaFase") + fase + sharePhrase(gameID) + blank + address;
    }
    // A game that is not in the list also ends up here, whatever its level.
    return sharePhrase("Relatorio") + address;
}

QString friendInvitationText(const QString& playerCode, const QString& address) {
    return sharePhrase("Meucodigo") + playerCode + "*" + sharePhrase("Amigos") + address;
}

QString shareSubject() {
    return sharePhrase("Solvirabyovelta");
}

}  // namespace solvira
