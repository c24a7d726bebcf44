#include "training/level/GameCatalog.h"

#include <algorithm>
#include <array>

namespace solvira {
namespace {

struct SkillNames {
    const char* phrase;
    const char* text;
};

SkillNames namesOf(Habilidades skill) {
    switch (skill) {
        case Habilidades::Raciocinio: return {"Habilidades/Raciocinio", "Raciocínio"};
        case Habilidades::Atencao: return {"Habilidades/Atencao", "Atenção"};
        case Habilidades::Memoria: return {"Habilidades/Memoria", "Memória"};
        case Habilidades::Velocidade: break;
    }
    return {"Habilidades/Velocidade", "Velocidade"};
}

}  // namespace

QString GameInfo::skillPhrase() const {
    return namesOf(skill).phrase;
}

QString GameInfo::skillText() const {
    return namesOf(skill).text;
}

std::span<const GameInfo> allGames() {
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
    return *std::ranges::find(allGames(), jogo, &GameInfo::jogo);
}

const GameInfo* findGame(const QString& id) {
    const auto games = allGames();
    const auto found = std::ranges::find(games, id, &GameInfo::id);
    return found == games.end() ? nullptr : &*found;
}

}  // namespace solvira
