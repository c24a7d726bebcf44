/*
 * Gives the slot menus their shared course: open() stores a cost and shows the menu, payAndClose()
 * charges it, and the menu then acts on lastSlot().
 */
#include "city/zen/menus/AreaZenMenusBase.h"

#include "city/zen/garden/AreaZenManager.h"
#include "engine/World.h"

namespace solvira {

AreaZenManager& AreaZenMenusBase::areaZenManager() {
    return *world().find<AreaZenManager>(true);
}

DecoracaoAreaZen& AreaZenMenusBase::lastSlot() {
    const AreaZenManager& manager = areaZenManager();
    return manager.slot(manager.lastArea);
}

void AreaZenMenusBase::open(const QString& titlePhrase, const Cost& cost) {
    areaZenManager().FecharTodosMenus();
    nomeArea = titlePhrase;
    custoRecursos = cost;
    custoRecursosScript.VerificaSePodeComprar(cost);
    shown = true;
}

bool AreaZenMenusBase::payAndClose() {
    // Checks the stock again, since it may have changed after open().
    if (!shown || !custoRecursosScript.VerificaSePodeComprar(custoRecursos)) return false;
    close();
    areaZenManager().ConsomeRecursos(custoRecursos);
    return true;
}

}  // namespace solvira
