#pragma once

#include "engine/Component.h"
#include "engine/Random.h"

namespace solvira {

/// Now and then a kitten ducks or tilts its head.
class CabecaAnim : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_SIGNAL void desce();
    Q_SIGNAL void vira();

protected:
    void onStart() override {
        invokeRepeating(service<Random>().real(0, tempoDispararAnim), tempoDispararAnim, [this] { sorteiaAnim(); });
    }

private:
    static constexpr double tempoDispararAnim = 5;

    void sorteiaAnim() { Q_EMIT service<Random>().chance(0.5) ? desce() : vira(); }
};

}  // namespace solvira
