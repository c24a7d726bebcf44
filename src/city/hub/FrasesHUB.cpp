/*
 * Shows a random phrase and swaps it on a timer. `novaFrase` keeps the phrase in both languages,
 * so a change of language rewrites the same phrase instead of drawing a new one.
 */
#include "city/hub/FrasesHUB.h"

#include "engine/Random.h"
#include "engine/Table.h"

namespace solvira {

void FrasesHUB::onEnable() {
    listen(service<Phrases>().languageChanged, &FrasesHUB::ChangedLanguage);
    // The language is changed in the options, while the phrase is hidden.
    ChangedLanguage();
}

void FrasesHUB::onStart() {
    ChangePhrase();
    invokeRepeating(timeToChange, timeToChange, [this] { ChangePhrase(); });
}

void FrasesHUB::ChangePhrase() {
    Random& random = service<Random>();
    const FrasesTabela::Categorias categoria = random.pick(table<FrasesTabela>().categorias);
    // The phrase is a reference into the local `categoria`, so it has to be copied before the
    // method ends.
    novaFrase = categoria.pickOtherThan(textoFrasesMotivacao, service<Phrases>().language(), random);
    ChangedLanguage();
}

void FrasesHUB::ChangedLanguage() {
    textoFrasesMotivacao = novaFrase.in(service<Phrases>().language());
}

}  // namespace solvira
