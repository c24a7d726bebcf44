/*
 * Loads the phrases by category and draws one that differs from the text on show. Reading refuses
 * a category without phrases, which lets `pickOtherThan` fall back on the first one, and a table
 * without categories.
 */
#include "city/hub/FrasesTabela.h"

#include "engine/Random.h"
#include "engine/Table.h"

namespace solvira {

FrasesTabela::traducao FrasesTabela::traducao::read(const TableValue& row) {
    return {row["portugues"], row["ingles"]};
}

FrasesTabela::Categorias FrasesTabela::Categorias::read(const TableValue& row) {
    Categorias category{row["nome"], row["frases"].list<traducao>()};
    if (category.frases.empty()) row.fail("needs a phrase");
    return category;
}

const FrasesTabela::traducao& FrasesTabela::Categorias::pickOtherThan(const QString& shown, Language language,
                                                                      Random& random) const {
    std::vector<const traducao*> others;
    for (const traducao& frase : frases) {
        // Compared as text in the current language, so entries that read alike count as the same:
        // of A, A and B with A on show, only B is left.
        if (frase.in(language) != shown) others.push_back(&frase);
    }
    return others.empty() ? frases.front() : *random.pick(others);
}

FrasesTabela::FrasesTabela() {
    const TableValue list = TableValue::load("hub/phrases.json")["categorias"];
    categorias = list.list<Categorias>();
    if (categorias.empty()) list.fail("needs a category");
}

}  // namespace solvira
