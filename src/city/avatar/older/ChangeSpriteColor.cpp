/*
 * Opens the colour ring for a tap inside the item and applies the colour picked there to the
 * avatar. The subscription joins the two steps: it is made when the ring opens and dropped after
 * one pick.
 */
#include "city/avatar/older/ChangeSpriteColor.h"

#include "engine/Log.h"

#include <QQuickItem>

namespace solvira {

void ChangeSpriteColor::checkCollision(QPointF position) {
    // While the ring is open a tap changes nothing, so its colours stay those of the part that
    // opened it.
    if (picker->open) return;
    logInfo("Starting collision check.");
    const bool collided = item()->contains(position);
    if (collided) {
        picker->setColors(AvatarManager::colorsOf(static_cast<BODY_PARTS>(*bodyPart)));
        picker->openColors(item()->mapToItem(picker->item(), position));
        picking_ = picker->onSelectColor.subscribe([this](const QColor& picked) { onSelectColor(picked); });
    }
    logInfo(collided ? "Collided? True" : "Collided? False");
}

void ChangeSpriteColor::onSelectColor(const QColor& picked) {
    const auto part = static_cast<BODY_PARTS>(*bodyPart);
    color = picked;
    avatar->changeColor(part, picked);
    // changeColor has only stored the index; this rebuilds the outfits from it.
    avatar->applyBodyParts();
    // The fixed buttons' marker would otherwise stay on the colour before.
    AvatarManager::avatarManagerCor(part, AvatarManager::colorsOf(part).findColor(picked));
    picking_.reset();
}

}  // namespace solvira
