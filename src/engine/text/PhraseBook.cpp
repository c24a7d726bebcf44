/*
 * Gives QML the phrase table and mirrors its current language in `language`, so that bindings can
 * follow a change.
 */
#include "engine/text/PhraseBook.h"

#include "engine/text/Phrases.h"

namespace solvira {

PhraseBook::PhraseBook() {
    const auto follow = [this] { language = languageName(service<Phrases>().language()); };
    languageChange_ = service<Phrases>().languageChanged.subscribe(follow);
    // The event tells only of changes, so the starting value is set here.
    follow();
}

QString PhraseBook::lookUp(const QString& key, const QString& inLanguage) const {
    return service<Phrases>().text(key, languageNamed(inLanguage));
}

}  // namespace solvira
