/*
 * Turns a cost into rows for a menu and checks each line against the stock. An empty cost leaves
 * nothing lacking, so it counts as payable.
 */
#include "city/zen/menus/AreaZenCustoRecursos.h"

#include "city/zen/model/ResourcesScriptableObject.h"
#include "city/zen/model/ZenStock.h"

namespace solvira {

bool AreaZenCustoRecursos::VerificaSePodeComprar(const Cost& cost) {
    QVariantList shownLines;
    QStringList lacking;
    for (const Recurso& line : cost) {
        const Resource* entry = ResourcesScriptableObject::instance().find(line.recurso);
        // A kind that the catalogue lacks still gets a row, with a placeholder picture and 0 held.
        const Resource unlisted{.recurso = line.recurso, .sprite = "ui/art/empty"};
        QVariantMap shown = (entry ? *entry : unlisted).shown(line.quantidade);
        shown["held"] = entry ? amountHeld(*entry) : 0;
        shown["met"] = canPay(line);
        shownLines << shown;
        if (!canPay(line)) lacking << resourceName(line.recurso);
    }
    lines = shownLines;
    missing = lacking.value(0);
    podeComprar = lacking.isEmpty();
    return podeComprar;
}

}  // namespace solvira
