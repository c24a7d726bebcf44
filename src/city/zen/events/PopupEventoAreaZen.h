#pragma once

#include "engine/Component.h"

namespace solvira {

struct AZEventoAtual;

/// Announces a running event, once a year, to a player who has earned the zen hub.
class PopupEventoAreaZen : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The announcement waits, unspent, for as long as something else is on screen.
    STATE(bool, held)
    STATE(bool, festaJuninaPopup)

protected:
    void onStart() override { startRoutine(VerificarEvento()); }

private:
    Routine VerificarEvento();
    void MostrarPopup(const AZEventoAtual& event);
    static void LimparDadosEvento();
};

}  // namespace solvira
