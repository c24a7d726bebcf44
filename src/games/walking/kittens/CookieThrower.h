#pragma once

#include <QPointF>

#include "engine/Component.h"

namespace solvira {

/// The hand: turns a tap into a throw, and flies the cookie. The kitten is fed at the tap; the flight is only seen.
class CookieThrower : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The world point from which a cookie leaves.
    STATE(QPointF, maoPlayer)
    /// A cookie is in flight.
    STATE(bool, mexerComida)
    STATE(QPointF, cookiePosition)

public:
    /// A cookie is thrown to the kitten of this name.
    static inline StaticEvent<QString> dandoComida;

    /// A cookie is in the hand, and the last one has landed.
    bool isReady() const { return _podeJogarComida && !mexerComida; }
    /// Throws to the kitten at a world point, and says whether there was one.
    bool calculateHitCat(QPointF tap);

    /// A new cookie is in the hand.
    Q_SIGNAL void balanca();

protected:
    void onEnable() override;
    void onFixedUpdate() override;
    /// While a cookie flies.
    bool needsFrames() const override { return mexerComida; }

private:
    Routine pegouComida();

    bool _podeJogarComida = true;
    QPointF _paraOndeJogar;
};

}  // namespace solvira
