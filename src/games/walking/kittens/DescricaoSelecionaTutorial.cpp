#include "games/walking/kittens/DescricaoSelecionaTutorial.h"

#include "games/walking/kittens/KittenKeys.h"
#include "platform/Preferences.h"

namespace solvira {

void DescricaoSelecionaTutorial::onStart() {
    if (service<Preferences>().getInt(kitten_keys::kCityTour, 1) == 1) tutorial->send("startTutorial");
}

void DescricaoSelecionaTutorial::DesativarTutorialSelecao() {
    service<Preferences>().setInt(kitten_keys::kSelectionTour, 0);
}

}  // namespace solvira
