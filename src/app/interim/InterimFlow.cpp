/*
 * Marks the onboarding as done in the player's save and moves between scenes by name.
 */
#include "app/interim/InterimFlow.h"

#include <QRegularExpression>

#include "core/save/GeneralGameManager.h"
#include "engine/stage/Scenes.h"

namespace solvira {

void InterimFlow::finishOnboarding() {
    OnboardingData& onboarding = playerSave().onboarding;
    onboarding.politica = onboarding.jaFezOnboarding = true;
    onboarding.segundoAcesso = false;
    open("MainMenu");
}

void InterimFlow::open(const QString& scene) {
    scenes().load(scene);
}

void InterimFlow::onStart() {
    if (scenes().activeName() != "Home") return;
    playerSave().onboarding.jaFezOnboarding = true;
    // Drops "Home" itself and each name that begins with "soko"; a name such as "HomeGarden" would
    // stay.
    places = scenes().names().filter(QRegularExpression("^(?!Home$|soko)"));
}

}  // namespace solvira
