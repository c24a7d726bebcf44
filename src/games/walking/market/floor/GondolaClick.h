#pragma once

#include <QRectF>

#include "engine/Component.h"

namespace solvira {

/// A place on the floor, a shelf or the checkout, named by its `objectName`. A tap on it calls the shopper.
class GondolaClick : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Where she stands to use it, in the world.
    STATE(QPointF, posToGo)
    /// She is at the place while her feet are in here.
    STATE(QRectF, contactArea)
    /// Clear while a tutorial keeps the place shut.
    STATE(bool, responds, true)

public:
    /// The standing point and the place's name.
    static inline StaticEvent<QPointF, QString> gondolaPos;

    Q_INVOKABLE void press() { gondolaPos(posToGo, objectName()); }
};

}  // namespace solvira
