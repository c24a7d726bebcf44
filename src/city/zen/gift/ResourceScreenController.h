#pragma once

#include "city/zen/gift/GiftTimer.h"

namespace solvira {

/// The daily gift's box: one tap opens it, a later one puts it away.
class ResourceScreenController : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::GiftTimer, resourcesSettings)
    STATE(double, secondsToUnlock, 1)
    /// The box is open.
    STATE(bool, showResource)
    STATE(bool, canCloseScreen)

public:
    /// Brings the closed box, if there is a gift to take.
    Q_INVOKABLE void offer();
    Q_INVOKABLE void ClickInteraction();

    Q_SIGNAL void closed();
};

}  // namespace solvira
