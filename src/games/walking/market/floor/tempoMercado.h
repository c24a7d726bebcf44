#pragma once

#include "engine/Stopwatch.h"
#include "games/walking/market/MarketVisit.h"

namespace solvira {

/// The clock that closes the store.
class tempoMercado : public solvira::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TempoMercado)
    REF(solvira::MarketVisit, visit)
    /// The time stands still.
    STATE(bool, held)
    STATE(QString, textoTempo)
    /// The share of the time that is left.
    STATE(double, barraTempo, 1)
    STATE(bool, _mercadoFechar)
    /// The notice shows from closing time until she reaches the checkout.
    STATE(bool, avisoMercadoFechou)

public:
    /// Raised once at closing time, in this order.
    static inline StaticEvent<> _caixa;
    static inline StaticEvent<> parou;

protected:
    void onEnable() override;
    void onStart() override;

private:
    /// Brings the time left up to date, and sets an alarm for the next moment that the clock shows otherwise.
    void follow();
    void close();

    /// The time that has run, read from the game clock: a pause stops it with the time scale, `held` by itself.
    Stopwatch counted_;
    RoutineHandle nextChange_;
    double _tempo = 0;
    double tempoMax = 0;
};

}  // namespace solvira
