/*
 * Fills the category buttons for an empty slot and passes the chosen category's types on through
 * OnCategoryChosen. The menu opens without a cost, so payAndClose() fails only when the menu is
 * closed already.
 */
#include "city/zen/menus/AreaZenEscolherCategoria.h"

#include "city/zen/model/PhraseOr.h"

namespace solvira {

void AreaZenEscolherCategoria::MostrarCategorias(const AreaZenCategoria& categoria) {
    // Kept as a pointer, so the category must outlive the menu's use of it.
    categoriaScript = &categoria;
    QVariantList offered;
    for (const AreaZenObjetosCategoria& each : categoria.categoriasEscolher) {
        const QString name = categoryName(each.nomeCategoria);
        offered << QVariantMap{{"name", name},
                               {"picture", AreaZenScriptableObj::instance().categoryIcon(each.nomeCategoria)},
                               {"text", phraseOr("Categoria/" + name, name)}};
    }
    buttons = offered;
    index = 0;
    open("AreaZen/Categoria/Titulo");
}

void AreaZenEscolherCategoria::EscolheuCategoria() {
    if (payAndClose()) OnCategoryChosen(categoriaScript->categoriasEscolher.at(index).objetos);
}

}  // namespace solvira
