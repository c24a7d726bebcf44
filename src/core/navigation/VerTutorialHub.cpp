/*
 * Stores a request for the hub's introduction and then goes to the hub; the request comes first,
 * so the hub can find it on opening.
 */
#include "core/navigation/VerTutorialHub.h"

#include "core/navigation/TransicaoFases.h"
#include "platform/Preferences.h"

namespace solvira {

void VerTutorialHub::requestReplay() {
    service<Preferences>().setInt("TocarTutorialHub", 1);
}

void VerTutorialHub::IrTutorialHub() {
    requestReplay();
    MudaDeCena("Home");
}

void VerTutorialHub::MudaDeCena(const QString& cena) {
    goToScene(cena);
}

}  // namespace solvira
