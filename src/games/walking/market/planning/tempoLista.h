#pragma once

#include "engine/Stopwatch.h"
#include "games/walking/market/MarketVisit.h"

namespace solvira {

/// The countdown for learning the list. When it ends the list is hidden, and three seconds later the store opens.
class tempoLista : public solvira::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TempoLista)
    REF(solvira::MarketVisit, visit)
    /// The time stands still.
    STATE(bool, held)
    STATE(QString, textoTempo)
    /// The share of the time that is left.
    STATE(double, barraTempo, 1)
    STATE(bool, acabouTempo)
    STATE(QString, textoIrMercado)

public:
    /// Time to go on to the store.
    Q_SIGNAL void continuar();

protected:
    void onStart() override;

private:
    /// Brings the time left up to date, and sets an alarm for the next moment that the clock shows otherwise.
    void follow();
    void display();
    Routine goToStore();

    /// The time that has run, read from the game clock: a pause stops it with the time scale, `held` by itself.
    Stopwatch counted_;
    RoutineHandle nextChange_;
    double _tempo = 0;
    double tempoMax = 0;
};

}  // namespace solvira
