#include "city/avatar/scene/CarregarPersonagem.h"

#include "engine/stage/Scenes.h"

namespace solvira {
namespace {

/// In the garden, the figure is the second child of the item that the board moves.
QQuickItem* gardener() {
    if (!scenes().activeName().contains("soko")) return nullptr;
    const auto* player = scenes().activeItem()->findChild<QQuickItem*>("SokoPlayer");
    return player ? player->childItems().value(1) : nullptr;
}

}  // namespace

void CarregarPersonagem::onEnable() {
    if (QQuickItem* figure = gardener()) playerFem_ = {figure};
    for (QQuickItem* item : std::as_const(playerFem_)) {
        item->setVisible(true);
        if (auto* figure = qobject_cast<AvatarFigure*>(item)) playerAnimator = figure;
    }
}

}  // namespace solvira
