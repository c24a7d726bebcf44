/*
 * Builds the version line at each enable and again when the language changes, since the phrase
 * before the number is translated.
 */
#include "core/options/PrintVersion.h"

#include "core/save/AppVersion.h"
#include "engine/text/Phrases.h"

namespace solvira {

void PrintVersion::onEnable() {
    listen(service<Phrases>().languageChanged, &PrintVersion::refreshText);
    refreshText();
}

void PrintVersion::refreshText() {
    text = phrase("Opcoes/Versao") + appVersion();
}

}  // namespace solvira
