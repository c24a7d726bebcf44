#pragma once

#include "engine/Component.h"

#include <QQuickItem>
#include <optional>

namespace solvira {

/// An arrow that scrolls a Flickable while it is held, and then on to the next whole tile, so that a tap moves one.
class SetasScrollRect : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(QQuickItem, rectTransform)
    STATE(bool, clicou)
    /// The distance from one tile to the next.
    STATE(double, passo, 1)
    // The first that is set gives the direction.
    STATE(bool, direita)
    STATE(bool, esquerda)
    STATE(bool, cima)
    STATE(bool, baixo)

public:
    SetasScrollRect();

    void SwitchObject(QQuickItem* panel) { rectTransform = panel; }

protected:
    void onUpdate(double delta) override;
    void onDisable() override { stop_.reset(); }

private:
    bool horizontal() const { return direita || esquerda; }
    const char* axis() const { return horizontal() ? "contentX" : "contentY"; }
    double position() const;
    /// The next tile's edge in the arrow's direction, or the panel's end.
    double nextStop() const;

    std::optional<double> stop_;
};

}  // namespace solvira
