/*
 * Follows an item's rectangle in another item's coordinates by listening to both and to their
 * ancestors. A new target, space or parent rebuilds the connections in watchBoth, while a plain
 * move or resize only measures again.
 */
#include "ui/tutorial/ItemTracker.h"

namespace solvira {

ItemTracker::ItemTracker(QObject* parent) : QObject(parent) {
    connect(this, &ItemTracker::targetChanged, this, &ItemTracker::watchBoth);
    connect(this, &ItemTracker::spaceChanged, this, &ItemTracker::watchBoth);
}

void ItemTracker::watchBoth() {
    // Deleting the old receiver ends its connections and discards queued calls still waiting for
    // it.
    watch_ = std::make_unique<QObject>();
    if (target && space) {
        connect(
            target, &QQuickItem::visibleChanged, watch_.get(), [this] { measure(); }, Qt::QueuedConnection);
        connect(
            target, &QObject::destroyed, watch_.get(), [this] { measure(); }, Qt::QueuedConnection);
        watchWithAncestors(target);
        watchWithAncestors(space);
    }
    measure();
}

void ItemTracker::watchWithAncestors(QQuickItem* item) {
    // An item's own position stays the same when an ancestor moves, so the whole chain is watched.
    for (; item; item = item->parentItem()) {
        for (const auto moved : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                 &QQuickItem::heightChanged, &QQuickItem::scaleChanged, &QQuickItem::rotationChanged}) {
            connect(item, moved, watch_.get(), [this] { measure(); });
        }
        // Queued, like the target's visibility, because an item also reports these while it is being destroyed.
        connect(
            item, &QQuickItem::parentChanged, watch_.get(), [this] { watchBoth(); }, Qt::QueuedConnection);
    }
}

void ItemTracker::measure() {
    const bool found = target && space;
    // Without a target or space, the last area and centre are kept and only showing turns false.
    if (found) {
        area = target->mapRectToItem(space, QRectF(0, 0, target->width(), target->height()));
        center = area->center();
    }
    showing = found && target->isVisible();
}

}  // namespace solvira
