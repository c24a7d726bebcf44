#pragma once

#include "engine/Component.h"

namespace solvira {

/// Soon after its scene opens, explains why the player's pictures are needed, unless that is already allowed.
class VerificaPermissao : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The explanation is on show.
    STATE(bool, popupAvisoPermissao, false)

public:
    /// Asks for the permission and closes the explanation.
    Q_INVOKABLE void AbrirPermissoes();
    Q_INVOKABLE void dismiss() { popupAvisoPermissao = false; }

protected:
    void onStart() override;
};

}  // namespace solvira
