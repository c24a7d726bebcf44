/*
 * Shows one game's free-play statistics and switches between games. The table of games sets the
 * order that the drop-down's indexes follow. Opening, choosing and a language change all refresh
 * the state through atualizarTexto, which pairs a game's phrase keys with its saved values by
 * position and lets words in the key decide where the text goes. Opening and choosing also send an
 * event; a language change does not.
 */
#include "training/reports/RelatorioProgresso.h"

#include <QLocale>

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "core/share/ShareButton.h"
#include "engine/Log.h"
#include "engine/Table.h"
#include "engine/text/Phrases.h"
#include "platform/Preferences.h"
#include "training/reports/HabilidadeTrabalhada.h"

namespace solvira {
namespace {

constexpr double kMostStars = 3;

struct ReportedGames {
    std::vector<HabilidadeTrabalhada> habilidades =
        TableValue::load("reports/games.json")["habilidades"].list<HabilidadeTrabalhada>();
};

const std::vector<HabilidadeTrabalhada>& habilidades() {
    return table<ReportedGames>().habilidades;
}

bool isGame(int index) {
    return index >= 0 && index < std::ssize(habilidades());
}

// The locale sets the decimal separator: 2.5 is written 2,5 in Portuguese and 2.5 otherwise.
QString oneDecimal(double value) {
    const bool inPortuguese = service<Phrases>().language() == Language::Portuguese;
    return QLocale(inPortuguese ? QLocale::Portuguese : QLocale::English).toString(value, 'f', 1);
}

void eventoRelatorio(const QString& gameID) {
    *ShareButton::gameID = gameID;
    *ShareButton::fase = "Relatorio";
    EventsHandler::instance().newEvent(gameID + "_START_Relatorio");
}

}  // namespace

void RelatorioProgresso::onEnable() {
    QStringList names;
    for (const HabilidadeTrabalhada& game : habilidades()) names.append("Jogos/Nomes/" + game.gameID);
    games = names;
    eventoRelatorio("Gatinhos");
    const int stored = service<Preferences>().getInt("Relatorio");
    // A stored index outside the table falls back to the first game, since at() in atualizarTexto
    // would throw on it.
    atualizarTexto(isGame(stored) ? stored : 0);
    // The state holds finished translations, so they must be rebuilt when the language changes.
    listen(service<Phrases>().languageChanged, [this] { atualizarTexto(jogo); });
}

void RelatorioProgresso::escolhaDropDown(int escolha) {
    if (!isGame(escolha)) return;
    atualizarTexto(escolha);
    eventoRelatorio(habilidades()[escolha].gameID);
}

void RelatorioProgresso::atualizarTexto(int escolha) {
    const HabilidadeTrabalhada& game = habilidades().at(escolha);
    const HabilidadeTrabalhada::Values dadoLabel = game.loadData(playerSave());
    jogo = escolha;
    imgBottom = game.imgBottom;
    // The averages cover the levels below the highest, so at level 1 there is nothing to average
    // yet.
    hasProgress = dadoLabel.front() > 1;
    // Cleared first, or a game without a star key would keep the previous game's text.
    textoEstrela = QString();

    QStringList lines;
    for (int i = 0; i < game.textoLabel.size(); ++i) {
        const QString& key = game.textoLabel[i];
        const QString name = phrase(key) + ' ';
        const double value = dadoLabel[i];
        if (key.contains("Estrelas")) {
            textoEstrela = name + oneDecimal(value) + " / " + oneDecimal(kMostStars);
            // An average of 2.4 stars gives a share of 0.8.
            starShare = value / kMostStars;
        } else if (key.contains("Fase")) {
            textoFase = name + QString::number(value);
            levelShare = value / GameRecord::kLevels;
        } else if (key.contains("Uso") || key.contains("Tempo")) {
            lines.append(name + oneDecimal(value) + (key.contains("Tempo") ? "s" : "") + phrase("Relatorio/PorFase"));
        } else {
            continue;
        }
        logInfo(key + ':' + QString::number(value));
    }
    textoLabel = lines;
}

}  // namespace solvira
