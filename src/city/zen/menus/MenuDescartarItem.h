#pragma once

#include "city/zen/menus/AreaZenMenusBase.h"

namespace solvira {

/// Offers to take a decoration out of its slot. It is all that a decoration at its highest level has left.
class MenuDescartarItem : public solvira::AreaZenMenusBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, imagem)
    STATE(bool, atHighestLevel)

public:
    Q_INVOKABLE void MostrarTela() {
        imagem = lastSlot().GetCurrentMenuSprite();
        atHighestLevel = !lastSlot().podeMelhorar();
        open(lastSlot().PegaNomeArea());
    }

    Q_INVOKABLE void Descartar() {
        if (payAndClose()) lastSlot().MostrarAreaVazia();
    }

    /// Opens the choice of another decoration for the slot.
    Q_INVOKABLE void TrocarItem() { lastSlot().TrocarItem(); }
};

}  // namespace solvira
