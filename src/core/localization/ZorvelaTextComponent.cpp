/*
 * Builds a label's text from a prefix, a looked-up string and a suffix, once on enabling and again
 * whenever the manager raises OnLanguageSet.
 */
#include "core/localization/ZorvelaTextComponent.h"

#include "core/localization/ZorvelaManager.h"
#include "engine/Log.h"

namespace solvira {

void ZorvelaTextComponent::onEnable() {
    ZorvelaManager::Initialize();
    listen(ZorvelaManager::OnLanguageSet, &ZorvelaTextComponent::SetString);
    // The event tells only of later changes, so the first text is fetched here.
    SetString();
}

void ZorvelaTextComponent::SetString() {
    if (const auto found = ZorvelaManager::GetPropertyValue(classToCall, propertyToCall)) {
        text = *prependString + *found + *appendString;
    } else {
        logError("Could not find " + *classToCall + "." + *propertyToCall + " on Zorvela");
    }
}

}  // namespace solvira
