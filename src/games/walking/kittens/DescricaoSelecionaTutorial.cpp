/*
 * Starts the selection tutorial when both stored tours are pending, and records when it is done.
 */
#include "games/walking/kittens/DescricaoSelecionaTutorial.h"

#include "games/walking/kittens/KittenKeys.h"
#include "platform/Preferences.h"

namespace solvira {

void DescricaoSelecionaTutorial::onStart() {
    const Preferences& preferences = service<Preferences>();
    // A missing key reads as 1, which means pending, so a player with nothing stored gets the
    // tutorial.
    const bool seen = preferences.getInt(kitten_keys::kSelectionTour, 1) == 0;
    if (preferences.getInt(kitten_keys::kCityTour, 1) == 1 && !seen) tutorial->send("startTutorial");
}

void DescricaoSelecionaTutorial::DesativarTutorialSelecao() {
    service<Preferences>().setInt(kitten_keys::kSelectionTour, 0);
}

}  // namespace solvira
