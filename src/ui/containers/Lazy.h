#pragma once

#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>
#include <memory>

#include "engine/State.h"

namespace solvira {

/// Makes its content only while it is `active`, and sizes it as a Loader does. Use it in place of Loader, which in
/// Qt 6.4 cannot make the components of a file with `pragma ComponentBehavior: Bound`.
///
/// The content is `sourceComponent`, or else the file `source`. A file is read only when first made, so the scene that
/// holds it sets up none of its types when it loads; pass it what it needs as its required `properties`.
class Lazy : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, active, true)
    REF(QQmlComponent, sourceComponent)
    /// A QML file: `Qt.resolvedUrl("Name.qml")` for one beside the file that declares the Lazy.
    STATE(QUrl, source)
    /// The initial properties of content made from `source`.
    STATE(QVariantMap, properties)
    REF(QQuickItem, item)

public:
    explicit Lazy(QQuickItem* parent = nullptr);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;

private:
    void reload();
    void load();
    void unload();
    void resizeItem();
    void adoptImplicitSize();
    QQmlComponent* content();

    /// Made from `source` at the first load, and kept for the next.
    std::unique_ptr<QQmlComponent> fromFile_;
};

}  // namespace solvira
