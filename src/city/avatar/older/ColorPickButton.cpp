/*
 * Turns a press on a colour button into a shared event that moves the marker and repaints the
 * figure.
 */
#include "city/avatar/older/ColorPickButton.h"

namespace solvira {

void ColorPickButton::onEnable() {
    swatches = AvatarManager::colorsOf(part()).swatches();
    listen(pickColor, &ColorPickButton::select);
    listen(AvatarManager::avatarManagerCor, &ColorPickButton::select);
}

void ColorPickButton::select(BODY_PARTS picked, int index) {
    // Both events are static and carry the part with them, so picks for other parts are dropped
    // here.
    if (picked == part()) selectionObj = index;
}

void TrocarCorSprite::changeColor(BODY_PARTS part, int index) {
    avatar->changeColor(part, AvatarManager::colorsOf(part).getColorByIndex(index));
    avatar->applyBodyParts();
}

}  // namespace solvira
