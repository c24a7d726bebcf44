#pragma once

#include "city/zen/menus/AreaZenEscolha.h"
#include "city/zen/menus/AreaZenMenusBase.h"

namespace solvira {

/// The list of decorations that a slot can take.
class MostrarDecoracoesAreaZen : public solvira::AreaZenMenusBase {
    Q_OBJECT
    QML_ELEMENT
    /// One AreaZenEscolha per decoration.
    STATE(QVariantList, togglesEscolha)
    /// The selected one, or -1.
    STATE(int, index, -1)

public:
    void MostrarDecoracoes(const QString& tipoObj) { MostrarDecoracoesCategoria({tipoObj}); }
    void MostrarDecoracoesCategoria(QStringList types);
    Q_INVOKABLE void SelecionouObjeto(int toggle);
    /// Places the selected decoration, and charges for it unless it is owned.
    Q_INVOKABLE void EscolheuToggle();

protected:
    void onEnable() override;

private:
    AreaZenEscolha* selected() const { return togglesEscolha->value(index).value<AreaZenEscolha*>(); }
};

}  // namespace solvira
