#pragma once

#include "engine/Component.h"

namespace solvira {

/// Sends a screen view for every scene that is loaded. Exactly one runs, for the whole game.
class EventsTransitions : public Component {
public:
    /// Sends a screen view under that name, for instance for a panel inside a scene.
    static void EventTransistionScene(const QString& nameScene);
    /// The screen name under which a scene is reported.
    static QString VerificaNome(const QString& scene);

protected:
    void onEnable() override;
};

}  // namespace solvira
