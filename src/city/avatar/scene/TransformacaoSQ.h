#pragma once

#include "core/navigation/TransicaoFases.h"

#include <QQuickItem>

namespace solvira {

/// The transformation intro: starts the screen's fade, and offers steps for an animation or a flowchart to call.
class TransformacaoSQ : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The scene's own when left unset.
    REF(solvira::TransicaoFases, transicaoScript)
    /// A Burst.
    REF(QQuickItem, particulas)

public:
    Q_INVOKABLE void AtivaTransicaoDeTela();
    Q_INVOKABLE void AtivaParticulas();

protected:
    void onStart() override;
};

}  // namespace solvira
