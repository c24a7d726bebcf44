#pragma once

#include "engine/Component.h"

namespace solvira {

/// The older privacy panel.
class PoliticaDePrivacidade : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The panel is shown.
    STATE(bool, componentes)

public:
    /// Whether the policy was accepted on this panel; the start menu and the onboarding keep their own answers.
    static bool accepted();

    Q_INVOKABLE void AceitarTermos();
    /// Opens the privacy policy in the browser.
    Q_INVOKABLE void OpenLink();

protected:
    void onStart() override { componentes = !accepted(); }
};

}  // namespace solvira
