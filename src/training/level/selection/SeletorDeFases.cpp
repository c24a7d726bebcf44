/*
 * Derives the level buttons of one game from its saved record and opens the chosen level. onAwake
 * settles the game and the highest open level before it selects a tab, because the buttons depend
 * on both.
 */
#include "training/level/selection/SeletorDeFases.h"

#include <algorithm>

#include "core/navigation/TransicaoFases.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/stage/Scenes.h"
#include "platform/Preferences.h"
#include "training/difficulty/Nivel.h"

namespace solvira {
namespace {

const GameRecord& recordOf(const GameInfo& game) {
    return *playerSave().gameRecord(game.id);
}

}  // namespace

void SeletorDeFases::onAwake() {
    if (const GameInfo* game = findGame(jogo)) {
        info = *game;
    } else {
        contentWarning("The level selector knows no game named " + *jogo);
    }

    const int highestLevel = recordOf(info).highestLevel;
    logInfo(QString("%1 fase mais alta: %2").arg(info->id).arg(highestLevel));
    // A record of 0 still opens level 1, and one above the last level is capped so that a valid
    // tab is selected.
    faseMaisAlta = std::clamp(highestLevel, 1, kLastLevel);
    selecionaDificuldade(static_cast<int>(tierOfLevel(faseMaisAlta)));
}

void SeletorDeFases::onStart() {
    service<Preferences>().setText("previous_screen", scenes().activeName());
}

void SeletorDeFases::selecionaDificuldade(int dificuldade) {
    dificuldadeAtual = std::clamp(dificuldade, 0, kTierCount - 1);
    atualizarFases();
}

void SeletorDeFases::atualizarFases() {
    // With twelve levels to a tier, tab 1 covers levels 13 to 24. Stars are indexed from 0, so
    // level 13 reads index 12.
    const int first = dificuldadeAtual * kLevelsPerTier + 1;
    QVariantList buttons;
    for (int level = first; level < first + kLevelsPerTier; ++level) {
        const int stars = recordOf(info).starsAt(level - 1);
        buttons.append(QVariantMap{{"level", level}, {"open", level <= faseMaisAlta}, {"stars", stars}});
    }
    botoesFases = buttons;
}

void SeletorDeFases::escolheFase(int level) {
    // The range is checked first, so a tap on a closed level does not set leaving_; after a valid
    // choice, further taps are ignored.
    if (level < 1 || level > faseMaisAlta || std::exchange(leaving_, true)) return;
    Preferences& preferences = service<Preferences>();
    preferences.setInt(info->levelKey(), info->storedLevel(level));
    if (!nomeDificuldade->isEmpty()) preferences.setInt(nomeDificuldade, info->storedLevel(level));
    preferences.save();
    goToScene(info->sceneOfLevel(level));
}

}  // namespace solvira
