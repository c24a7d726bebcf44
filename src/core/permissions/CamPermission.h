#pragma once

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The gate in front of the scenes that use the camera.
class CamPermission : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Gets the message "Aviso1" when the permission is missing; its block explains, then calls PedirPermissao.
    REF(solvira::Flowchart, flowchartAviso)
    /// Whether the scene's camera buttons can be pressed.
    STATE(bool, botoes, true)

public:
    /// Whether the camera may be used; warns when it may not.
    Q_INVOKABLE bool ChecaPermissao();
    /// Changes to the scene if the camera may be used.
    Q_INVOKABLE void BotaoPermissao(const QString& scene);
    Q_INVOKABLE void BotaoPermissaoFoto() { BotaoPermissao("FotoRA"); }
    /// Asks for the permission and frees the buttons.
    Q_INVOKABLE void PedirPermissao();
    /// Only asks.
    Q_INVOKABLE void LiberaCamera();
    Q_INVOKABLE void AtivarBotoes(bool ativar) { botoes = ativar; }
    Q_INVOKABLE void ChangeScene(const QString& scene);
};

}  // namespace solvira
