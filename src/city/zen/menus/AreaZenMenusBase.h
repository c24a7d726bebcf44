#pragma once

#include "city/zen/garden/DecoracaoAreaZen.h"
#include "city/zen/menus/AreaZenCustoRecursos.h"
#include "engine/Component.h"

namespace solvira {

/// A menu that acts on the slot last tapped.
class AreaZenMenusBase : public solvira::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(solvira::AreaZenCustoRecursos* custoRecursosScript READ costRow CONSTANT)
    STATE(bool, shown)
    /// The phrase of its title.
    STATE(QString, nomeArea)

public:
    Q_INVOKABLE void close() { shown = false; }
    AreaZenCustoRecursos* costRow() { return &custoRecursosScript; }

protected:
    static AreaZenManager& areaZenManager();
    static DecoracaoAreaZen& lastSlot();

    /// Shows the menu with what its action costs.
    void open(const QString& titlePhrase, const Cost& cost = {});
    /// Spends that cost and closes the menu, so that each opening acts once. False when it is closed already or the
    /// player cannot pay.
    bool payAndClose();

    Cost custoRecursos;
    AreaZenCustoRecursos custoRecursosScript{this};
};

}  // namespace solvira
