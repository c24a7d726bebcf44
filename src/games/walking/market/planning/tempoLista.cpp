/*
 * Counts down the planning time, waking only when the text or the bar is due to change. At the end
 * goToStore() shows a short notice and then emits continuar(). From the moment it sets
 * `acabouTempo`, follow() does nothing, so `held` no longer affects the clock.
 */
#include "games/walking/market/planning/tempoLista.h"

#include "engine/Numbers.h"
#include "engine/text/Phrases.h"
#include "games/walking/market/CountdownAlarm.h"
#include "games/walking/market/rules/MercadoLevelDesign.h"

namespace solvira {
namespace {

constexpr int kNoticeSeconds = 3;

}  // namespace

void tempoLista::onStart() {
    _tempo = tempoMax = table<MercadoLevelDesign>().planningSeconds(visit->level);
    display();
    connect(this, &tempoLista::heldChanged, this, &tempoLista::follow);
    follow();
}

void tempoLista::follow() {
    nextChange_.stop();
    if (acabouTempo) return;
    counted_.run(!held);
    _tempo = tempoMax - counted_.seconds();
    display();
    if (_tempo < 0) {
        startRoutine(goToStore());
        return;
    }
    // The text drops the fraction.
    if (!held) nextChange_ = wakeAtNextMark(*this, _tempo, tempoMax, 0, [this] { follow(); });
}

void tempoLista::display() {
    // With 9.7 seconds left this shows 00:09.
    textoTempo = QString("00:%1").arg(truncateToInt(_tempo), 2, 10, QChar('0'));
    barraTempo = std::max(_tempo / tempoMax, 0.0);
}

Routine tempoLista::goToStore() {
    // Set before the first wait, so that a change of `held` during the notice cannot start this
    // routine again.
    acabouTempo = true;
    // Shows 3, 2 and 1 for a second each, so continuar() follows after three seconds.
    for (int left = kNoticeSeconds; left > 0; --left) {
        textoIrMercado = phrase("TempoIndoMercado") + QString(" %1s...").arg(left);
        co_await seconds(1);
    }
    Q_EMIT continuar();
}

}  // namespace solvira
