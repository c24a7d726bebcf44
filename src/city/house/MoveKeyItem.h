#pragma once

#include <QPointF>

#include "city/house/HouseItem.h"

namespace solvira {

/// The front door. It opens only while play is allowed.
class MoveKeyItem : public solvira::HouseItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Estado { Closed, Opening, Refused };
    Q_ENUM(Estado)

    /// The spot in front of the door.
    STATE(QPointF, keyItemPos)
    STATE(Estado, estado, Closed)

    static inline StaticEvent<QPointF> myItem;
    static inline StaticEvent<bool> portaAberta;

    Q_INVOKABLE void press();
    /// The door's animation has ended.
    Q_INVOKABLE void fechou() { estado = Closed; }
};

}  // namespace solvira
