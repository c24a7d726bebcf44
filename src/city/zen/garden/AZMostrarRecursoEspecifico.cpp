/*
 * Copies one resource's picture, name phrase and held amount into the bound state, again at each
 * AtualizarRecursos event. Others may also call it directly, as the flying event resource does
 * when it lands.
 */
#include "city/zen/garden/AZMostrarRecursoEspecifico.h"

#include "city/zen/garden/AreaZenManager.h"
#include "city/zen/model/ResourcesScriptableObject.h"
#include "city/zen/model/ZenStock.h"

namespace solvira {

void AZMostrarRecursoEspecifico::onEnable() {
    listen(AreaZenManager::AtualizarRecursos, &AZMostrarRecursoEspecifico::AtualizaRecursos);
    // The event tells only of later changes, so the first amount is read here.
    AtualizaRecursos();
}

void AZMostrarRecursoEspecifico::AtualizaRecursos() {
    const Resource* entry = ResourcesScriptableObject::instance().findNamed(recurso);
    // An unknown name leaves the former values on display.
    if (!entry) return;
    coverResourceTable();
    recursoIcon = entry->sprite;
    namePhrase = resourceNamePhrase(entry->recurso);
    quantidade = amountHeld(*entry);
}

}  // namespace solvira
