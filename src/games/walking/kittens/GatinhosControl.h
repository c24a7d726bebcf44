#pragma once

#include "core/sound/SoundEvent.h"
#include "games/walking/kittens/GatinhosMoviment.h"

namespace solvira {

/// A kitten: it eats the cookies that are thrown to its name, and counts them.
class GatinhosControl : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, name)
    REF(solvira::GatinhosMoviment, gm)
    /// From its feet to the middle of its head, in world units.
    STATE(double, headHeight)

    /// The cookies it has eaten.
    STATE(int, pontuacao)
    /// The round is over, and the count shows.
    STATE(bool, acabou)
    /// A hint marks it as hungry.
    STATE(bool, highlight)

public:
    /// A kitten accepted a cookie: the amount, its name and its position.
    static inline StaticEvent<int, QString, QPointF> gatinhoComeu;
    static inline SoundEvent somGato;

    /// The scene's kittens, in the order in which they were spawned.
    static std::vector<GatinhosControl*> all();
    /// The count of each, in the same order.
    static std::vector<int> cookiesEaten();

    QPointF head() const { return *gm->position + QPointF(0, headHeight); }
    bool gatoAlimentado() const { return pontuacao > 0; }

    /// The guided level clears it to lock the kitten.
    bool podeComerTutorial = true;

protected:
    void onEnable() override;

private:
    void alimentou(QString fedName);
    void pause(bool paused) { _pause = paused; }

    bool _podeAlimentar = true;
    bool _pause = false;
};

}  // namespace solvira
