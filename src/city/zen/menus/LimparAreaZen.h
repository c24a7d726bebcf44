/*
 * Offers to clean a littered slot at the catalogue's cleaning cost; when payAndClose() succeeds,
 * the slot taken from lastSlot() is turned into an empty area.
 */
#pragma once

#include "city/zen/menus/AreaZenMenusBase.h"

namespace solvira {

/// The menu of a littered slot.
class LimparAreaZen : public solvira::AreaZenMenusBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, imagemCentral)

public:
    void MostrarTela() {
        imagemCentral = lastSlot().objeto().lixo;
        open(lastSlot().nomeLimparAreaFrase(), AreaZenScriptableObj::instance().cleaningCost());
    }

    Q_INVOKABLE void LimparArea() {
        if (payAndClose()) lastSlot().MostrarAreaVazia();
    }
};

}  // namespace solvira
