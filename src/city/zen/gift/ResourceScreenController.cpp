/*
 * Runs the gift box through its taps: offer() shows it closed when a gift can be taken, the first
 * tap opens it and calls ShowResourceScreen(), and a later tap closes it and raises closed(), once
 * secondsToUnlock have passed.
 */
#include "city/zen/gift/ResourceScreenController.h"

#include "city/zen/gift/GiftSound.h"

namespace solvira {

void ResourceScreenController::offer() {
    // Brings resourceReceiveActive up to date before it is tested.
    resourcesSettings->AttScreeens();
    if (!resourcesSettings->resourceReceiveActive || resourcesSettings->resourceScreen) return;
    showResource = false;
    canCloseScreen = false;
    resourcesSettings->resourceIcons = QVariantList();
    resourcesSettings->resourceScreen = true;
}

void ResourceScreenController::ClickInteraction() {
    if (!resourcesSettings->resourceScreen) return;
    if (!showResource) {
        showResource = true;
        playGiftSound();
        resourcesSettings->ShowResourceScreen();
        invokeAfter(secondsToUnlock, [this] { canCloseScreen = true; });
    } else if (canCloseScreen) {
        resourcesSettings->resourceScreen = false;
        Q_EMIT closed();
    }
}

}  // namespace solvira
