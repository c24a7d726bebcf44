/*
 * Translates between the dropdown's option numbers and the language of the phrase table.
 */
#include "core/localization/ChangeLanguageDropdown.h"

#include "engine/text/Phrases.h"

namespace solvira {

void ChangeLanguageDropdown::onStart() {
    const bool portuguese = service<Phrases>().language() == Language::Portuguese;
    EscolhaDropDown(portuguese != switched ? 1 : 0);
}

void ChangeLanguageDropdown::EscolhaDropDown(int escolha) {
    // Any number other than the Portuguese option, even one out of range, means English.
    const Language language = escolha == (switched ? 0 : 1) ? Language::Portuguese : Language::English;
    currentIndex = escolha;
    service<Phrases>().setLanguage(language);
}

}  // namespace solvira
