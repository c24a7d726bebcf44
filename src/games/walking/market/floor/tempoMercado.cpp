#include "games/walking/market/floor/tempoMercado.h"

#include "engine/Time.h"
#include "games/walking/market/floor/PlayerCollision.h"
#include "games/walking/market/rules/MercadoLevelDesign.h"
#include "training/level/TimeFormat.h"

namespace solvira {

void tempoMercado::onEnable() {
    listen(PlayerCollision::somCaixaIn, [this](int) { avisoMercadoFechou = false; });
}

void tempoMercado::onStart() {
    _tempo = tempoMax = table<MercadoLevelDesign>().storeSeconds(visit->level);
    textoTempo = formatTime(_tempo);
}

void tempoMercado::onFixedUpdate() {
    if (held || _mercadoFechar) return;
    _tempo -= Time::kFixedStep;
    barraTempo = std::max(_tempo / tempoMax, 0.0);
    textoTempo = formatTime(_tempo);
    if (_tempo < 0) close();
}

void tempoMercado::close() {
    _mercadoFechar = true;
    _caixa();
    parou();
    avisoMercadoFechou = true;
    textoTempo = "0";
}

}  // namespace solvira
