#include "core/help/MenuPauseGame.h"

#include "engine/World.h"

namespace solvira {

void MenuPauseGame::onEnable() {
    if (world().findByName<Component>("PainelDesafioDiario")) {
        // Not at once: the panel is still in the middle of being shown.
        invokeAfter(0, [this] { Q_EMIT refused(); });
    } else {
        service<Time>().setScale(0);
    }
}

void MenuPauseGame::Unpause() {
    service<Time>().setScale(1);
}

}  // namespace solvira
