/*
 * Looks a resource up by name and fills the popup that explains it.
 */
#include "city/zen/menus/AreaZenPopupRecurso.h"

#include "city/zen/model/ResourcesScriptableObject.h"
#include "engine/Log.h"

namespace solvira {

void AreaZenPopupRecurso::Setup(const QString& recurso) {
    const Resource* entry = ResourcesScriptableObject::instance().findNamed(recurso);
    // Leaves before any state is set, so a popup that is shown already keeps its content.
    if (!entry) return logWarning("There is no zen resource named \"" + recurso + "\".");
    recursoIcon = entry->sprite;
    recursoNomeText = resourceNamePhrase(entry->recurso);
    recursoDescricaoText = resourceDescriptionPhrase(entry->recurso);
    shown = true;
}

}  // namespace solvira
