/*
 * Searches the FAQ in the translated texts, not in the phrase keys, and publishes the misses as
 * keys.
 */
#include "core/help/SearchBar.h"

#include "core/help/MenuHelpPerguntasSO.h"
#include "engine/Table.h"
#include "engine/text/Phrases.h"

namespace solvira {

void SearchBar::Pesquisa(const QString& input) {
    QStringList misses;
    bool found = false;
    for (const auto& category : table<MenuHelpPerguntasSO>().categorias) {
        for (const auto& question : category.perguntas) {
            const QString text = phrase(question.pergunta) + phrase(question.resposta) + phrase(question.palavrasChave);
            // An empty input is contained in every text, so it hides no question.
            if (text.contains(input, Qt::CaseInsensitive)) {
                found = true;
            } else {
                misses << question.pergunta;
            }
        }
    }
    hidden = misses;
    // Also true when the FAQ holds no questions at all.
    nothingFound = !found;
}

}  // namespace solvira
