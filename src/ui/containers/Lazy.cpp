/*
 * Creates and destroys one piece of content as its properties change. A change of active,
 * component or source goes through reload, which drops the old item, makes a new one if wanted and
 * then takes on its implicit size. Sizes flow both ways: an explicit size of the Lazy is pushed
 * down to the item, while the item's implicit size is passed up.
 */
#include "ui/containers/Lazy.h"

#include <QQmlContext>
#include <QQmlInfo>

namespace solvira {

Lazy::Lazy(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &Lazy::activeChanged, this, &Lazy::reload);
    connect(this, &Lazy::sourceComponentChanged, this, &Lazy::reload);
    connect(this, &Lazy::sourceChanged, this, [this] {
        // content() reuses fromFile_ while it is set, so without the reset the old file would load
        // again.
        fromFile_.reset();
        reload();
    });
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
    // Changes that arrive while QML is still setting properties are ignored; componentComplete
    // makes the first load.
    if (!isComponentComplete()) return;
    unload();
    if (active && (sourceComponent || !get_source().isEmpty())) load();
    adoptImplicitSize();
}

QQmlComponent* Lazy::content() {
    if (sourceComponent) return sourceComponent;
    if (!fromFile_) {
        QQmlContext* context = qmlContext(this);
        fromFile_ = std::make_unique<QQmlComponent>(context->engine(), context->resolvedUrl(get_source()),
                                                    QQmlComponent::PreferSynchronous);
    }
    return fromFile_.get();
}

void Lazy::load() {
    QQmlComponent& content = *this->content();
    // Content from a file is made in the Lazy's own context, an inline component in the one where
    // it was declared.
    const bool ownFile = &content == fromFile_.get();
    QObject* made = content.beginCreate(ownFile ? qmlContext(this) : content.creationContext());
    if (!made) {
        qmlWarning(this, content.errors());
        return;
    }
    made->setParent(this);
    // Required properties must be given between beginCreate and completeCreate. A later change to
    // properties does not reach the item.
    if (ownFile) content.setInitialProperties(made, get_properties());
    item = qobject_cast<QQuickItem*>(made);
    if (item) item->setParentItem(this);
    content.completeCreate();
    if (!item) return;

    resizeItem();
    connect(item, &QQuickItem::implicitWidthChanged, this, &Lazy::adoptImplicitSize);
    connect(item, &QQuickItem::implicitHeightChanged, this, &Lazy::adoptImplicitSize);
}

void Lazy::unload() {
    if (!item) return;
    // The old item lives on until the event loop deletes it, and its size changes must no longer
    // reach the Lazy.
    item->disconnect(this);
    item->setVisible(false);
    // Not at once: one of its own buttons may be what closed it.
    item->deleteLater();
    item = nullptr;
}

void Lazy::resizeItem() {
    // An item that has been moved to another parent keeps its own size.
    if (!item || item->parentItem() != this) return;
    if (widthValid()) item->setWidth(width());
    if (heightValid()) item->setHeight(height());
}

void Lazy::adoptImplicitSize() {
    setImplicitSize(item ? item->implicitWidth() : 0, item ? item->implicitHeight() : 0);
}

}  // namespace solvira
