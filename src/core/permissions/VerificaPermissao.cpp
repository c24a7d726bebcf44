/*
 * Checks the storage permission once, half a second after the start, and shows the explanation if
 * it is missing; AbrirPermissoes closes it before asking.
 */
#include "core/permissions/VerificaPermissao.h"

#include "platform/Permissions.h"

namespace solvira {

namespace {

constexpr double kCheckDelay = 0.5;

}  // namespace

void VerificaPermissao::onStart() {
    invokeAfter(kCheckDelay, [this] { popupAvisoPermissao = !service<Permissions>().granted(Permission::Storage); });
}

void VerificaPermissao::AbrirPermissoes() {
    dismiss();
    service<Permissions>().request(Permission::Storage);
}

}  // namespace solvira
