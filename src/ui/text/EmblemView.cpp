#include "ui/text/EmblemView.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQmlProperty>

#include "engine/stage/Picture.h"
#include "ui/ThemeValues.h"

namespace solvira {

namespace {

/// Icons are made from the kit's Icon, which is read once for each engine.
QQmlComponent* iconComponent(QQmlEngine* engine) {
    static QPointer<QQmlComponent> component;
    if (!component || component->engine() != engine) {
        component = new QQmlComponent(engine, QUrl("qrc:/qt/qml/Solvira/Ui/Icon.qml"), QQmlComponent::PreferSynchronous,
                                      engine);
    }
    return component;
}

}  // namespace

EmblemView::EmblemView(QQuickItem* parent)
    : QQuickItem(parent), size_(ThemeValues::iconSize), color_(ThemeValues::ink) {
    setImplicitSize(size_, size_);
}

void EmblemView::setGlyph(const QString& glyph) {
    if (glyph == glyph_) return;
    const bool wasActive = active();
    glyph_ = glyph;
    refresh();
    Q_EMIT glyphChanged();
    if (active() != wasActive) Q_EMIT activeChanged();
}

void EmblemView::setPicture(const QString& picture) {
    if (picture == picture_) return;
    const bool wasActive = active();
    picture_ = picture;
    refresh();
    Q_EMIT pictureChanged();
    if (active() != wasActive) Q_EMIT activeChanged();
}

void EmblemView::setSize(int size) {
    if (size == size_) return;
    size_ = size;
    setImplicitSize(size_, size_);
    if (kind_ == Kind::Icon && content_) content_->setProperty("size", size_);
    Q_EMIT sizeChanged();
}

void EmblemView::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    if (kind_ == Kind::Icon && content_) content_->setProperty("color", color_);
    Q_EMIT colorChanged();
}

void EmblemView::componentComplete() {
    QQuickItem::componentComplete();
    refresh();
}

void EmblemView::geometryChange(const QRectF& geometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(geometry, oldGeometry);
    if (content_) content_->setSize(QQuickItem::size());
}

void EmblemView::refresh() {
    if (!isComponentComplete()) return;
    const Kind wanted = !picture_.isEmpty() ? Kind::Picture : !glyph_.isEmpty() ? Kind::Icon : Kind::None;
    if (wanted != kind_ || !content_) drop();
    kind_ = wanted;
    if (wanted == Kind::Picture) {
        auto* picture = static_cast<Picture*>(content_.data());
        if (!picture) {
            picture = new Picture(this);
            picture->setSize(QQuickItem::size());
            content_ = picture;
        }
        picture->source = picture_;
    } else if (wanted == Kind::Icon) {
        if (!content_) makeIcon();
        if (content_) content_->setProperty("glyph", glyph_);
    }
}

void EmblemView::makeIcon() {
    QQmlContext* context = qmlContext(this);
    QQmlComponent* component = iconComponent(context->engine());
    QObject* made = component->beginCreate(context);
    if (!made) {
        qmlWarning(this, component->errors());
        return;
    }
    auto* icon = qobject_cast<QQuickItem*>(made);
    Q_ASSERT(icon);
    icon->setParent(this);
    icon->setParentItem(this);
    // Written as QML would, in place of the icon's own bindings of its size and colour to the theme's.
    QQmlProperty(icon, "glyph").write(glyph_);
    QQmlProperty(icon, "size").write(size_);
    QQmlProperty(icon, "color").write(color_);
    component->completeCreate();
    icon->setSize(QQuickItem::size());
    content_ = icon;
}

void EmblemView::drop() {
    if (!content_) return;
    content_->setVisible(false);
    content_->setParentItem(nullptr);
    content_->deleteLater();
    content_ = nullptr;
}

}  // namespace solvira
