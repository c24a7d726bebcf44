/*
 * Copies the FAQ table into nested variant lists that QML can read, and offers the way back to the
 * hub's introduction.
 */
#include "core/help/MenuHelp.h"

#include "core/help/MenuHelpPerguntasSO.h"
#include "core/navigation/VerTutorialHub.h"
#include "engine/Table.h"
#include "engine/stage/Scenes.h"

namespace solvira {

void MenuHelp::onAwake() {
    QVariantList rows;
    for (const auto& category : table<MenuHelpPerguntasSO>().categorias) {
        QVariantList questions;
        for (const auto& question : category.perguntas) {
            // The keywords are left out here; SearchBar reads them from the table itself.
            questions << QVariantMap{{"pergunta", question.pergunta},
                                     {"resposta", question.resposta},
                                     {"possuiBotao", question.possuiBotao}};
        }
        rows << QVariantMap{{"nomeCategoria", category.nomeCategoria}, {"perguntas", questions}};
    }
    categorias = rows;
}

void MenuHelp::ReverTutorialHub() {
    // Requested before the load, so that the request already stands when the hub comes up.
    VerTutorialHub::requestReplay();
    scenes().load("Home");
}

}  // namespace solvira
