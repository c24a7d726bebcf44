#pragma once

#include <QRectF>

#include "core/sound/SoundEvent.h"
#include "engine/Component.h"

namespace solvira {

/// A product on a shelf panel. It drops the moment it touches the cart and always returns to its slot. Points are in
/// the panel's pixels.
class Obj_DragNDrop : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, produto)
    /// The cart's contact area.
    STATE(QRectF, carrinho)
    /// This product is held, at `position`.
    STATE(bool, _selected)
    STATE(QPointF, position)

public:
    /// A product was taken or let go.
    static inline StaticEvent<bool> itemSelect;
    /// A product, by its id, was dropped into the cart.
    static inline StaticEvent<QString> myDelegate;
    static inline SoundEvent SoundObj;

    Q_INVOKABLE void press(QPointF point);
    Q_INVOKABLE void drag(QPointF point);
    Q_INVOKABLE void letGo();

protected:
    void onEnable() override;
    void onDisable() override { letGo(); }

private:
    void JogarItemNocarrinho();

    /// Some product is held.
    bool notMove = false;
};

}  // namespace solvira
