/*
 * Copies the look from the preferences on destruction, so changes stored during the scene are
 * included.
 */
#include "city/avatar/scene/PersistirPersonagem.h"

#include "core/save/GeneralGameManager.h"

namespace solvira {

void PersistirPersonagem::onDestroy() {
    GeneralGameManager::instance().gameData.personagem.copyFromPreferences();
}

}  // namespace solvira
