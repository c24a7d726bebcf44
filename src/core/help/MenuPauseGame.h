#pragma once

#include "engine/Component.h"

namespace solvira {

/// Stops the game's time while its panel is shown.
class MenuPauseGame : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Lets the game's time run again.
    Q_INVOKABLE void Unpause();

    /// The panel must close: the daily challenge's own panel is up.
    Q_SIGNAL void refused();

protected:
    void onEnable() override;
    void onDisable() override { Unpause(); }
};

}  // namespace solvira
