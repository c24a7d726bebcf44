/*
 * Chooses a look from the preset and turns it into the outfit to draw. Enabling the component, a
 * new preset while it runs, and a stored look that differs from the one last loaded all lead to
 * LoadVisualFixo. That takes the player's look from the preferences, or lets VerificarJogo settle
 * the place and wears that place's preset. Both ways end in wear, which sets look_ and outfit
 * together.
 */
#include "city/avatar/look/AvatarManagerV2.h"

#include "city/avatar/look/Wardrobe.h"
#include "engine/Table.h"
#include "engine/World.h"
#include "platform/Preferences.h"

#include <algorithm>

namespace solvira {
namespace {

struct GameController {
    const char* className;
    jogoAtual place;
};

// By name, because the games are built on top of the avatar. The first that is present decides.
constexpr std::array<GameController, 4> kControllers{{{"solvira::GatinhosManager", jogoAtual::Gatinhos},
                                                      {"solvira::CorridaGameManager", jogoAtual::Corrida},
                                                      {"solvira::Sokogarden_Manager", jogoAtual::Jardim},
                                                      {"solvira::ListaScript", jogoAtual::Mercado}}};

// Matches through the meta-object, so a class derived from the named one counts too.
bool sceneHolds(const char* className) {
    return std::ranges::any_of(world().findAll<Component>(true),
                               [className](const Component* component) { return component->inherits(className); });
}

}  // namespace

AvatarManagerV2::AvatarManagerV2() {
    connect(this, &AvatarManagerV2::presetChanged, this, [this] {
        // A preset set before the component runs needs no load here, as onEnable does it.
        if (isRunning()) LoadVisualFixo();
    });
}

void AvatarManagerV2::onEnable() {
    LoadVisualFixo();
}

void AvatarManagerV2::onUpdate(double) {
    // Compared with the look as it was stored, not with look_: a stored number that had to be
    // fitted would differ from look_ at every update and load the look again each time.
    if (preset == AvatarFigure::Player && storedLook() != stored_) LoadVisualFixo();
}

void AvatarManagerV2::wear(const Look& look) {
    const Wardrobe& wardrobe = table<Wardrobe>();
    look_ = wardrobe.fitted(look);
    outfit = wardrobe.outfitOf(look_);
}

void AvatarManagerV2::LoadVisualFixo() {
    if (preset == AvatarFigure::Player) {
        stored_ = storedLook();
        wear(stored_);
        return;
    }
    VerificarJogo();
    const VisuaisChar* visual = table<VisualFixoChar>().presetFor(jogo);
    // A place without a preset leaves the figure in the look it already wears.
    wear(visual ? visual->look : look_);
}

void AvatarManagerV2::VerificarJogo() {
    if (preset == AvatarFigure::LastPlace) {
        takeLastPlace();
    } else if (preset == AvatarFigure::OfScene) {
        const auto game = std::ranges::find_if(kControllers, sceneHolds, &GameController::className);
        if (game != kControllers.end()) {
            jogo = game->place;
        } else if (sceneHolds("solvira::FotoRAManager")) {
            takeLastPlace();
        } else {
            jogo = jogoAtual::Exercicios;
        }
    } else if (preset != AvatarFigure::Player) {
        // The remaining presets are cast straight to a place, so their numbers must agree with
        // jogoAtual, which runs from Gatinhos at 0 to Exercicios at 4.
        jogo = static_cast<jogoAtual>(*preset);
    }
}

void AvatarManagerV2::takeLastPlace() {
    jogo = placeNamed(service<Preferences>().getText("gameID")).value_or(jogo);
}

}  // namespace solvira
