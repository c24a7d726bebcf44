/*
 * Counts down the store's time without polling: follow() reads the stopwatch, refreshes text and
 * bar, and books its own next call. Once the time is below zero, close() raises the closing
 * events, and the checkout sound later clears the notice.
 */
#include "games/walking/market/floor/tempoMercado.h"

#include <algorithm>

#include "games/walking/market/CountdownAlarm.h"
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
    connect(this, &tempoMercado::heldChanged, this, &tempoMercado::follow);
    follow();
}

void tempoMercado::follow() {
    nextChange_.stop();
    // A change of `held` can still call this after closing; it must not overwrite the final "0" or
    // close twice.
    if (_mercadoFechar) return;
    counted_.run(!held);
    _tempo = tempoMax - counted_.seconds();
    barraTempo = std::max(_tempo / tempoMax, 0.0);
    textoTempo = formatTime(_tempo);
    if (_tempo < 0) return close();
    // The offset is a half because the text rounds: with 12.3 seconds left its next mark is
    // ceil(11.8) - 1 + 0.5 = 11.5.
    if (!held) nextChange_ = wakeAtNextMark(*this, _tempo, tempoMax, 0.5, [this] { follow(); });
}

void tempoMercado::close() {
    _mercadoFechar = true;
    _caixa();
    parou();
    avisoMercadoFechou = true;
    textoTempo = "0";
}

}  // namespace solvira
