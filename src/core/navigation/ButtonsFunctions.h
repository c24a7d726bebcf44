#pragma once

#include "engine/Component.h"

namespace solvira {

/// What the menu buttons do: quit, restart the level, announce a pause, and open the contact and social pages.
class ButtonsFunctions : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline StaticEvent<bool> botaoFuncPause;

    Q_INVOKABLE void quitGame();
    Q_INVOKABLE void pausar(bool paused) { botaoFuncPause(paused); }
    /// Loads the active scene again.
    Q_INVOKABLE static void reiniciarFase();

    Q_INVOKABLE void feedBack();
    Q_INVOKABLE void Instagram();
    Q_INVOKABLE void Facebook();
    Q_INVOKABLE void LinkedIn();
    Q_INVOKABLE void Youtube();
    Q_INVOKABLE void PrivacyPolicy();
};

}  // namespace solvira
