#include "ui/containers/Lazy.h"

#include <QQmlInfo>

namespace solvira {

Lazy::Lazy(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Lazy::activeChanged, this, &Lazy::reload);
    connect(this, &Lazy::sourceComponentChanged, this, &Lazy::reload);
}

void Lazy::componentComplete() {
    QQuickItem::componentComplete();
    reload();
}

void Lazy::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    resizeItem();
}

void Lazy::reload() {
    if (!isComponentComplete()) return;
    unload();
    if (active && sourceComponent) load();
    adoptImplicitSize();
}

void Lazy::load() {
    QQmlComponent& source = *sourceComponent;
    QObject* made = source.beginCreate(source.creationContext());
    if (!made) {
        qmlWarning(this, source.errors());
        return;
    }
    made->setParent(this);
    item = qobject_cast<QQuickItem*>(made);
    if (item) item->setParentItem(this);
    source.completeCreate();
    if (!item) return;

    resizeItem();
    connect(item, &QQuickItem::implicitWidthChanged, this, &Lazy::adoptImplicitSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &Lazy::adoptImplicitSize);
}

void Lazy::unload() {
    if (!item) return;
    item->disconnect(this);
    item->setVisible(false);
    // Not at once: one of its own buttons may be what closed it.
    item->deleteLater();
    item = nullptr;
}

void Lazy::resizeItem() {
    if (!item || item->parentItem() != this) return;
    if (widthValid()) item->setWidth(width());
    if (heightValid()) item->setHeight(height());
}

void Lazy::adoptImplicitSize() {
    setImplicitSize(item ? item->implicitWidth() : 0, item ? item->implicitHeight() : 0);
}

}  // namespace solvira
