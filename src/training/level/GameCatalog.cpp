/*
 * Keeps the fixed list of games and finds an entry in it by enum value or by id; the results point
 * into one static array and stay valid for the whole run.
 */
#include "training/level/GameCatalog.h"

#include <algorithm>
#include <array>

#include "training/daily/Skills.h"

namespace solvira {

QString GameInfo::skillPhrase() const {
    return solvira::skillPhrase(skill);
}

QString GameInfo::skillText() const {
    return solvira::skillText(skill);
}

std::span<const GameInfo> allGames() {
    // Not in the order of Jogo, so an enum value is no index: Corrida is 0 there and sits at 6
    // here.
    static const std::array<GameInfo, 8> games{{
        {Jogo::Gatinhos, "Gatinhos", Habilidades::Atencao, "Gatinhos", "Gatinhos"},
        {Jogo::Contador, "Contador", Habilidades::Atencao, "Contador", "Contador"},
        {Jogo::Jardim, "Jardim", Habilidades::Raciocinio, "Sokogarden", "soko"},
        {Jogo::Origami, "Origami", Habilidades::Raciocinio, "Origami", "Origami"},
        {Jogo::Mercado, "Mercado", Habilidades::Memoria, "Mercado", "ReorganizarLista_Mercado"},
        {Jogo::Imas, "Imas", Habilidades::Memoria, "Imas", "Imas"},
        {Jogo::Corrida, "Corrida", Habilidades::Velocidade, "Corrida", "Corrida"},
        {Jogo::Rostos, "Rostos", Habilidades::Velocidade, "Rostos", "Rostos"},
    }};
    return games;
}

const GameInfo& gameInfo(Jogo jogo) {
    // Dereferenced unchecked, so a new Jogo value needs a row above.
    return *std::ranges::find(allGames(), jogo, &GameInfo::jogo);
}

const GameInfo* findGame(const QString& id) {
    const auto games = allGames();
    const auto found = std::ranges::find(games, id, &GameInfo::id);
    return found == games.end() ? nullptr : &*found;
}

}  // namespace solvira
