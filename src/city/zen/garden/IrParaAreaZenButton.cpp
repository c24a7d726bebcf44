/*
 * Reads the unlock status at each call, so a hub unlocked meanwhile is reached at once.
 */
#include "city/zen/garden/IrParaAreaZenButton.h"

#include "city/zen/garden/AreaZenManager.h"
#include "core/navigation/TransicaoFases.h"

namespace solvira {

void IrParaAreaZenButton::IrParaHubOuQuintal() {
    goToScene(AreaZenSaveHandler::GetHubUnlockStatus() ? AreaZenManager::kHubScene : AreaZenManager::kGardenScene);
}

}  // namespace solvira
