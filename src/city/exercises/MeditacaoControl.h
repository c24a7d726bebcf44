#pragma once

#include "city/exercises/Breathing.h"
#include "city/exercises/GuidedActivity.h"

namespace solvira {

/// The breathing meditation. A visit may hold several, and reports them together when it ends.
class MeditacaoControl : public solvira::GuidedActivity {
    Q_OBJECT
    QML_ELEMENT
    /// The choice of rhythms is shown.
    STATE(bool, textoMedi, true)
    /// As in Breathing::Moment; the phase is empty outside a meditation.
    STATE(QString, phase)
    STATE(double, fullness)

public:
    /// Raised with false when a meditation ends or its result is left.
    static inline StaticEvent<bool> stopMedi;
    /// Raised when a meditation ends.
    static inline StaticEvent<> stopTutorial;

    MeditacaoControl() : GuidedActivity("meditacao") {}

    Q_INVOKABLE void EscolheuModo(int mode);
    /// Leaves the result for the choice of rhythms.
    Q_INVOKABLE void encerrarRespiracao();

protected:
    void onEnable() override;
    void onFixedUpdate() override;
    bool needsFrames() const override { return mediOn; }
    void onDestroy() override;

private:
    void escolhaDeMeditacao(const Breathing& rhythm);
    void pauseVideo(bool paused);
    void stopBreathing();

    Breathing rhythm_;
    /// The timer runs.
    bool mediOn = false;
    double tempoMeditacao = 0;
    int nMeditou = 0;
};

}  // namespace solvira
