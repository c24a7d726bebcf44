/*
 * Answers questions about the whole save by walking its records. The check for changes and the
 * clearing share one walk over the plain flags, and treat areas and onboarding apart because those
 * keep their changed state behind methods. A new record with a plain flag must join that walk, or
 * its changes are neither noticed nor cleared.
 */
#include "core/save/GamesWrapper.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Clock.h"

namespace solvira {

namespace {

/// Calls `visit(id, record)` for the eight games.
void forEachGame(auto& save, auto visit) {
    // Ids here must be in lower case, because gameRecord lowers its argument before comparing:
    // "Corrida" finds "corrida".
    visit("corrida", save.corrida);
    visit("mercado", save.mercado);
    visit("jardim", save.jardim);
    visit("gatinhos", save.gatinhos);
    visit("imas", save.imas);
    visit("origami", save.origami);
    visit("rostos", save.rostos);
    visit("contador", save.contador);
}

/// Calls `visit(flag)` for the records whose changed state is one plain flag.
void forEachFlag(auto& save, auto visit) {
    for (auto& game : save.games) visit(game.dirty);
    forEachGame(save, [&](const char*, auto& record) { visit(record.dirty); });
    for (auto* flag : {&save.carteira.dirty, &save.personagem.dirty, &save.humor.dirty, &save.perfil.dirty}) {
        visit(*flag);
    }
}

}  // namespace

GamesWrapper::GamesWrapper() : timestamp(GameData::dateToString(service<Clock>().now())) {}

bool GamesWrapper::dirty() const {
    bool changed = areas.dirty() || onboarding.dirty();
    // The walk has no early exit, so the result is gathered over all flags.
    forEachFlag(*this, [&](bool flag) { changed = changed || flag; });
    return changed;
}

void GamesWrapper::clearDirtyState() {
    forEachFlag(*this, [](bool& flag) { flag = false; });
    areas.setDirty(false);
    onboarding.clearDirty();
}

GameRecord* GamesWrapper::gameRecord(const QString& gameID) {
    GameRecord* found = nullptr;
    forEachGame(*this, [&](const char* id, GameRecord& record) {
        if (gameID.toLower() == id) found = &record;
    });
    return found;
}

GameData& GamesWrapper::getGame(const QString& gameId) {
    const auto found = std::ranges::find(games, gameId, &GameData::gameID);
    // Appending to a deque leaves references to its elements valid, so a record returned earlier
    // can still be used after another is added. Unlike in gameRecord, the id must match in case.
    return found != games.end() ? *found : games.emplace_back(GameData{.gameID = gameId});
}

int GamesWrapper::dataAmount() const {
    int amount = 0;
    for (const GameData& game : games) amount += game.info.size();
    return amount;
}

}  // namespace solvira
