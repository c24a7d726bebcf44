#pragma once

#include "engine/Component.h"

namespace solvira {

/// Replays the hub's introduction.
class VerTutorialHub : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes the hub play its introduction the next time it opens.
    static void requestReplay();

    Q_INVOKABLE void IrTutorialHub();
    Q_INVOKABLE void MudaDeCena(const QString& cena);
};

}  // namespace solvira
