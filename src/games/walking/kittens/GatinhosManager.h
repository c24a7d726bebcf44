#pragma once

#include <QColor>
#include <QRectF>

#include "core/sound/SoundEvent.h"
#include "games/walking/kittens/CookieThrower.h"
#include "games/walking/kittens/KittenKeys.h"
#include "games/walking/kittens/KittenRules.h"
#include "games/walking/kittens/StepTally.h"
#include "training/level/ManagerBase.h"
#include "training/level/RepeatCounter.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {

/// The kittens game: one cookie for each kitten. Its `_dificuldade` counts from 0, and level 0 is the guided one.
class GatinhosManager : public solvira::ManagerBase {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::CookieThrower, thrower)
    REF(solvira::MoedasHandler, moedasHandlerDica)
    REF(solvira::MoedasHandler, moedasHandlerPetisco)

    /// One {name, coat, spot} for each kitten that the scene is to make.
    STATE(QVariantList, gatinhosClones)
    STATE(QRectF, maxMinHW)
    STATE(double, kittenSpeed)
    /// The kittens cycle through `rainbow`.
    STATE(bool, easterEgg)
    STATE(QColor, rainbow, Qt::white)

    /// The player has never opened this game before.
    STATE(bool, newcomer)
    /// The cookies that are left.
    STATE(int, quantidadeComida)
    /// This round has hints at all.
    STATE(bool, offersHints)
    /// Enough cookies have been thrown for a hint to be of use.
    STATE(bool, hintUnlocked)
    /// After a loss, a sentence that says how many kittens went hungry.
    STATE(QString, hungryNote)

public:
    static inline SoundEvent somGatoManager;

    GatinhosManager() : ManagerBase(Jogo::Gatinhos) {}

    const gatinhosLevel& currentLevel() const;
    bool canThrow() const;

    /// The player touched the yard at this world point.
    Q_INVOKABLE void touch(QPointF point);
    /// The hint has been paid for: calls the kittens to their spots.
    Q_INVOKABLE void dicaFlowchart();
    /// Marks the hungry kittens, and lets them all go a little later.
    Q_INVOKABLE void mostrarDica() { startRoutine(showHint()); }
    /// The extra cookie has been paid for.
    Q_INVOKABLE void comprarBiscoito();
    Q_INVOKABLE void botaoCancelarBiscoito() { Acaboujogo(); }

    void TaskOnClick() override { ProximaFase(); }
    void ProximaFaseNivel() override;

    /// A kitten at this world point has eaten: its first cookie, or one too many.
    Q_SIGNAL void checkmarkShown(QPointF position, bool acerto);

    /// Throwing is allowed at all; the guided level decides when.
    bool _podecomer = false;

protected:
    void onEnable() override;
    void onStart() override;
    void onFixedUpdate() override;
    /// Its meows, the time of play and the rainbow are counted by the step, and alarms wake the loop for the step of
    /// the next meow and the next colour.
    bool needsFrames() const override { return false; }
    void onDestroy() override;

    void LoadLivreData() override;
    void LoadTrainingData() override;
    void setLevel(int level) override;
    void Acaboujogo() override;
    void CalculaPontuacao() override;
    void GameOverLivre(bool venceu) override;
    void GameOverTreino(bool won) override;
    void Reiniciou() override;
    LevelEvents eventValues() const override;

private:
    void pauseGame(bool paused);
    void setLevelIndex(int index);
    void loadData();
    void spawnKittens();
    void setPurchaseLimits();

    /// The seconds of play, in steps.
    double playSeconds() const { return StepTally::secondsOf(playSteps_.steps()); }
    void tickMeow();
    /// Wakes the resting loop for the step of the next meow.
    void setMeowAlarm();
    void tickRainbow();
    void alimentouGatinhos(int amount, QString name, QPointF position);
    void tirarComida();
    void VerificaSePodeAtivarDica();
    Routine showHint();

    void winLevel();
    void loseLevel();
    void GameOverOnboarding();
    void ProximaFase();
    void earnExtraKitten();
    void storeExtraKittens(int count);

    RepeatCounter repeats_{kitten_keys::kTimesOnLevel, kitten_keys::kLastLevelPlayed};
    FeedTally tally_;
    bool _pause = false;
    bool passouDeFase = false;
    /// The steps of play: not paused, not over, and the clock counting.
    StepTally playSteps_;
    int pts = 0;
    /// What the last level adds to its row.
    int _gatosAdicionais = 0;

    /// The steps out of the pause, and the one of the next meow.
    StepTally meowSteps_;
    int nextMeowStep_ = 0;
    RoutineHandle meowAlarm_;
    double meowAlarmAt_ = 0;
    int _somAnterior = -1;
    RoutineHandle rainbowAlarm_;
    double rainbowAlarmAt_ = 0;

    bool showingHint_ = false;
    int alimentadosDepoisDeRevelar = 0;
    int dicasUsadas = 0;
    int biscoitoComprados = 0;
};

}  // namespace solvira
