/*
 * Shows a decoration beside its next level, with the price of that step, and raises the slot's
 * level once the price is paid.
 */
#include "city/zen/menus/AreaZenMelhorarItem.h"

#include "engine/Log.h"

namespace solvira {

void AreaZenMelhorarItem::MostrarTela() {
    const DecoracaoAreaZen& slot = lastSlot();
    const DecoracoesAtuais& state = slot.decoracaoAtual();
    imagemAtual = slot.GetCurrentMenuSprite();
    imagemProxima = slot.GetNextMenuSprite();
    // nivel counts from 0: at nivel 0 with a highestLevel() of 2, the player reads level 1 of 3.
    level = state.nivel + 1;
    levels = slot.decoration().highestLevel() + 1;
    open(slot.PegaNomeArea(), AreaZenScriptableObj::instance().GetAllResources(state.tipoObj, state.nivel + 1));
    logInfo(custoRecursosScript.podeComprar ? "Pode Comprar" : "Sem Recurso");
}

void AreaZenMelhorarItem::Melhorar() {
    if (payAndClose()) lastSlot().MelhorarItem();
}

}  // namespace solvira
