#include "city/zen/menus/AreaZenMenusBase.h"

namespace solvira {

void AreaZenMenusBase::open(const QString& titlePhrase, const Cost& cost) {
    areaZenManager->FecharTodosMenus();
    nomeArea = titlePhrase;
    custoRecursos = cost;
    custoRecursosScript.VerificaSePodeComprar(cost);
    shown = true;
}

bool AreaZenMenusBase::payAndClose() {
    if (!shown || !custoRecursosScript.VerificaSePodeComprar(custoRecursos)) return false;
    close();
    areaZenManager->ConsomeRecursos(custoRecursos);
    return true;
}

}  // namespace solvira
