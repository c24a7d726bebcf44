#pragma once

#include "city/zen/menus/AreaZenCustoRecursos.h"
#include "city/zen/model/AreaZenScriptableObj.h"
#include "engine/Event.h"

namespace solvira {

/// One decoration of the list.
class AreaZenEscolha : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MostrarDecoracoesAreaZen makes the choices")
    Q_PROPERTY(solvira::AreaZenCustoRecursos* custoRecursosScript READ costRow CONSTANT)
    STATE(QString, nomeFrase)
    /// The decoration at its highest level.
    STATE(QString, picture)
    STATE(bool, adquirido)

public:
    /// Raised with the type, the slot and the decoration's id.
    static inline StaticEvent<const AreaZenObjetoSO*, int, int> OnDecorationChosen;

    AreaZenEscolha(const AreaZenObjetoSO& type, int decoracao, QObject* parent);

    /// Nothing for a decoration that is owned.
    Cost PegarCusto() const;
    void MudaDecoracao(int area) const { OnDecorationChosen(&objetoSO, area, idDecoracao); }
    AreaZenCustoRecursos* costRow() { return &custoRecursosScript; }

private:
    const AreaZenObjetoSO& objetoSO;
    int idDecoracao;
    AreaZenCustoRecursos custoRecursosScript{this};
};

}  // namespace solvira
