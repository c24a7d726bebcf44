/*
 * Passes a tone's name through toneNamed and back, so that tomPele and the preferences only
 * receive one of the three known names.
 */
#include "city/avatar/look/ChangeColorChar.h"

#include "city/avatar/look/Look.h"
#include "platform/Preferences.h"

namespace solvira {

void ChangeColorChar::CarregarCorPele() {
    CarregarCorPele(nameOf(storedLook().corPele));
}

void ChangeColorChar::CarregarCorPele(const QString& tom) {
    tomPele = nameOf(toneNamed(tom));
    service<Preferences>().setText(lookKey::kTone, tomPele);
}

}  // namespace solvira
