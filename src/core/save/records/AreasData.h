#pragma once

#include "core/save/records/AreaZenData.h"
#include "core/save/records/TreinoDiarioData.h"

namespace solvira {

/// The daily program, the unlockable areas and the zen area.
struct AreasData {
    TreinoDiarioData treinamentoDiario;
    AreaData jogoLivre;
    AreaData atividadesExtras;
    AreaZenData areaZen;

    /// True when this record or any record inside it has changed.
    bool dirty() const {
        return dirty_ || treinamentoDiario.dirty || jogoLivre.dirty || atividadesExtras.dirty || areaZen.dirty ||
               areaZen.recursos.dirty;
    }

    /// Clearing the flag clears those of the records inside too.
    void setDirty(bool value) {
        dirty_ = value;
        if (value) return;
        treinamentoDiario.dirty = jogoLivre.dirty = atividadesExtras.dirty = false;
        areaZen.dirty = areaZen.recursos.dirty = false;
    }

private:
    bool dirty_ = false;
};

}  // namespace solvira
