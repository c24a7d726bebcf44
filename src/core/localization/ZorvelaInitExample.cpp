/*
 * Starts the Zorvela table and lets a scene refresh its labels.
 */
#include "core/localization/ZorvelaInitExample.h"

#include "core/localization/ZorvelaManager.h"
#include "core/localization/ZorvelaTextComponent.h"
#include "engine/Log.h"

namespace solvira {

void ZorvelaInitExample::onStart() {
    // Does nothing if the table has already been started elsewhere.
    ZorvelaManager::Initialize();
}

void ZorvelaInitExample::UpdateZorvelaTextComponents() {
    if (!textObjectsParent) {
        logError("No parent object!");
        return;
    }
    // findChildren searches at every depth, so labels nested in other items are found too.
    for (ZorvelaTextComponent* label : item()->findChildren<ZorvelaTextComponent*>()) label->SetString();
}

}  // namespace solvira
