/*
 * Lets a scene change through only when the camera permission is granted; otherwise the flowchart,
 * if set, gets a message and the scene stays.
 */
#include "core/permissions/CamPermission.h"

#include "core/navigation/TransicaoFases.h"
#include "engine/Log.h"
#include "platform/Permissions.h"

namespace solvira {

bool CamPermission::ChecaPermissao() {
    if (service<Permissions>().granted(Permission::Camera)) return true;
    logInfo("!!webcam not found");
    if (flowchartAviso) flowchartAviso->send("Aviso1");
    return false;
}

void CamPermission::BotaoPermissao(const QString& scene) {
    if (ChecaPermissao()) ChangeScene(scene);
}

void CamPermission::PedirPermissao() {
    LiberaCamera();
    // The buttons are freed without looking at the answer; the next press runs the check again.
    AtivarBotoes(true);
}

void CamPermission::LiberaCamera() {
    service<Permissions>().request(Permission::Camera);
}

void CamPermission::ChangeScene(const QString& scene) {
    goToScene(scene);
}

}  // namespace solvira
