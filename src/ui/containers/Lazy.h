#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include "engine/State.h"

namespace solvira {

/// Makes its content only while it is `active`, and sizes it as a Loader does. Use it in place of Loader, which in
/// Qt 6.4 cannot make the components of a file with `pragma ComponentBehavior: Bound`.
class Lazy : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, active, true)
    REF(QQmlComponent, sourceComponent)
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
};

}  // namespace solvira
