#pragma once

#include "city/zen/menus/AreaZenMenusBase.h"

namespace solvira {

/// Asks what sort of decoration an empty slot should take.
class AreaZenEscolherCategoria : public solvira::AreaZenMenusBase {
    Q_OBJECT
    QML_ELEMENT
    /// Per category its `name`, `picture` and `text`.
    STATE(QVariantList, buttons)
    STATE(int, index)

public:
    /// Raised with the types of the chosen category.
    static inline StaticEvent<QStringList> OnCategoryChosen;

    void MostrarCategorias(const AreaZenCategoria& categoria);
    /// Goes on to the decorations of the category at `index`.
    Q_INVOKABLE void EscolheuCategoria();

private:
    const AreaZenCategoria* categoriaScript = nullptr;
};

}  // namespace solvira
