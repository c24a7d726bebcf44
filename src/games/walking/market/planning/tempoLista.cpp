#include "games/walking/market/planning/tempoLista.h"

#include "engine/Numbers.h"
#include "engine/Time.h"
#include "engine/text/Phrases.h"
#include "games/walking/market/rules/MercadoLevelDesign.h"

namespace solvira {
namespace {

constexpr int kNoticeSeconds = 3;

}  // namespace

void tempoLista::onStart() {
    _tempo = tempoMax = table<MercadoLevelDesign>().planningSeconds(visit->level);
    display();
}

void tempoLista::onFixedUpdate() {
    if (held || acabouTempo) return;
    _tempo -= Time::kFixedStep;
    display();
    if (_tempo < 0) startRoutine(goToStore());
}

void tempoLista::display() {
    textoTempo = QString("00:%1").arg(truncateToInt(_tempo), 2, 10, QChar('0'));
    barraTempo = std::max(_tempo / tempoMax, 0.0);
}

Routine tempoLista::goToStore() {
    acabouTempo = true;
    for (int left = kNoticeSeconds; left > 0; --left) {
        textoIrMercado = phrase("TempoIndoMercado") + QString(" %1s...").arg(left);
        co_await seconds(1);
    }
    Q_EMIT continuar();
}

}  // namespace solvira
