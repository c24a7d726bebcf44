#include "core/menu/older/PoliticaDePrivacidade.h"

#include "core/menu/CAMenu.h"
#include "platform/Preferences.h"

namespace solvira {

namespace {
// Devices already hold the key with this spelling.
constexpr const char* kAcceptedKey = "PliticaDePrivacidade";
}  // namespace

bool PoliticaDePrivacidade::accepted() {
    return service<Preferences>().getInt(kAcceptedKey) != 0;
}

void PoliticaDePrivacidade::AceitarTermos() {
    service<Preferences>().setInt(kAcceptedKey, 1);
    componentes = false;
}

void PoliticaDePrivacidade::OpenLink() {
    CAMenu::OpenPrivacyLink();
}

}  // namespace solvira
