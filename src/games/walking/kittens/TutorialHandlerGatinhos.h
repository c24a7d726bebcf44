#pragma once

#include <QQuickItem>

#include "games/walking/kittens/GatinhosManager.h"
#include "games/walking/kittens/comidaControl.h"

namespace solvira {

/// What the flowchart of the guided level can do to the game; it also tells the flowchart of each feed.
class TutorialHandlerGatinhos : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::GatinhosManager, gatinhoManagers)
    REF(solvira::comidaControl, meter)

    /// The guided level is on, and has been neither finished nor skipped.
    STATE(bool, guiding)
    STATE(bool, fedFirstCat)
    /// What the hand points at; null hides it.
    REF(QQuickItem, target)
    STATE(bool, showsPlayer, true)
    STATE(bool, showsButtons, true)

public:
    /// Stops the clock and takes over the round.
    Q_INVOKABLE void begin();

    /// Points at the kitten of this name, and allows throwing.
    Q_INVOKABLE void placeIndicador(const QString& nameTarget);
    /// The same for the kitten that has not eaten; real play begins here, and the clock with it.
    Q_INVOKABLE void placeIndicadorAlimentar();
    Q_INVOKABLE void IndicarPetisco(QQuickItem* petisco) { target = petisco; }
    Q_INVOKABLE void hideIndicator() { target = nullptr; }

    /// Lets the kitten of this name accept cookies, or not. "gatinho.0" and "gatinho_0" name the same kitten.
    Q_INVOKABLE void desactiveCollider(const QString& nameTarget, bool activate);
    /// The same for the kitten that ate first, or for the other one.
    Q_INVOKABLE void desactiveColliderAlimentado(bool alimentado, bool activate);
    Q_INVOKABLE void BloqueiaAlimentacaoGatinhos(bool enable);
    /// Freezes and locks every kitten, or releases them.
    Q_INVOKABLE void PausaMovimentoGatinhos(bool pausa);
    Q_INVOKABLE void PodeComer() { gatinhoManagers->_podecomer = true; }
    /// Fills the cookie meter from empty.
    Q_INVOKABLE void AnimaPetisco() { meter->restart(); }

    Q_INVOKABLE void EscondePlayerPetiscos(bool shown) { showsPlayer = shown; }
    Q_INVOKABLE void OcultarBotoes(bool shown) { showsButtons = shown; }

    /// Ends the guidance, and leaves the round to the player.
    Q_INVOKABLE void clickSkipTutorial();
    /// Leads on to the tour of the daily challenge while the city's tour is pending; else ends the guidance.
    Q_INVOKABLE void casaDesafios();
    Q_INVOKABLE void VoltarCidade();

protected:
    void onEnable() override;

private:
    void alimentouGato(int amount, QString name, QPointF position);

    QString gatoAlimentado;
    QString gatoNaoAlimentado;
};

}  // namespace solvira
