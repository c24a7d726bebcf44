/*
 * Works out six bar fills from the saved stars and toggles their display in two stages. `press`
 * flips `showAttributes` and locks further presses with `doing`; the `passOn` event then copies
 * the state to `playerAttributes` and unlocks.
 */
#include "city/house/PlayerAttributes_Display.h"

#include "core/navigation/changeSceneButton.h"
#include "core/save/GeneralGameManager.h"

namespace solvira {

namespace {

// The average share over the games: one with full stars and one with none give 0.5. `games` must
// not be empty, as its size is a divisor.
double shareOfStars(std::initializer_list<const GameRecord*> games) {
    constexpr double maxAttribute = 3 * GameRecord::kLevels;
    int stars = 0;
    for (const GameRecord* game : games) {
        for (int index = 0; index < GameRecord::kLevels; ++index) stars += std::clamp(game->starsAt(index), 0, 3);
    }
    return stars / maxAttribute / static_cast<double>(games.size());
}

}  // namespace

void PlayerAttributes_Display::onEnable() {
    HouseItem::onEnable();
    listen(changeSceneButton::passOn, &PlayerAttributes_Display::attributes);
}

void PlayerAttributes_Display::press() {
    // The pause is tested first, since a press during it would otherwise set `doing` and block
    // later presses until the next `passOn`.
    if (pause || std::exchange(doing, true)) return;
    const GamesWrapper& save = playerSave();
    fills = {shareOfStars({&save.origami}), shareOfStars({&save.imas, &save.mercado}),
             shareOfStars({&save.jardim}),  shareOfStars({&save.contador, &save.gatinhos}),
             shareOfStars({&save.corrida}), shareOfStars({&save.rostos})};
    showAttributes = !showAttributes;
    if (showAttributes) stopMovement();
}

void PlayerAttributes_Display::attributes() {
    playerAttributes = showAttributes;
    doing = false;
}

}  // namespace solvira
