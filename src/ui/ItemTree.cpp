/*
 * Gives QML the canvas scale, the scene around an item and a way to take focus. The scale is read
 * from the stage's canvas at each call and the canvas's change signal is passed on, so no copy can
 * go stale.
 */
#include "ui/ItemTree.h"

#include <QQuickWindow>

#include "engine/App.h"
#include "engine/stage/Stage.h"

namespace solvira {

ItemTree::ItemTree() {
    connect(&service<Stage>().canvas(), &QQuickItem::scaleChanged, this, &ItemTree::canvasScaleChanged);
}

double ItemTree::canvasScale() const {
    return service<Stage>().canvas().scale();
}

// Climbs until the parent is the canvas or there is none, so an item outside the canvas gives its
// topmost ancestor, and null gives null.
QQuickItem* ItemTree::sceneOf(QQuickItem* item) const {
    const QQuickItem* canvas = &service<Stage>().canvas();
    while (item && item->parentItem() && item->parentItem() != canvas) item = item->parentItem();
    // QML would otherwise adopt, and later delete, a returned object that has no QObject parent.
    if (item) QQmlEngine::setObjectOwnership(item, QQmlEngine::objectOwnership(item));
    return item;
}

void ItemTree::takeFocusFromOutside(QQuickItem* item) const {
    if (item && item->window() && !item->isAncestorOf(item->window()->activeFocusItem())) item->forceActiveFocus();
}

}  // namespace solvira
