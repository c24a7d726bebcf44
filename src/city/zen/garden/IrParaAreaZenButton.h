#pragma once

#include "engine/Component.h"

namespace solvira {

/// The way into the zen area.
class IrParaAreaZenButton : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Goes to the zen hub once it is unlocked, else to the garden.
    Q_INVOKABLE void IrParaHubOuQuintal();
};

}  // namespace solvira
