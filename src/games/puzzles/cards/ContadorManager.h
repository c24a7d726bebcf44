#pragma once

#include "engine/Stopwatch.h"
#include "games/puzzles/cards/ContadorCarta.h"
#include "games/puzzles/cards/ContadorDificuldade.h"
#include "training/level/ManagerBase.h"
#include "training/level/RepeatCounter.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {

/// A round of card counting: one target card, one stream, one answer.
class ContadorManager : public solvira::ManagerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Stage { Target, Stream, Question };
    Q_ENUM(Stage)

    REF(solvira::MoedasHandler, tryAgainMoedas)
    STATE(Stage, stage, Target)
    /// The target's suits.
    STATE(QList<int>, listadeNaipesCerto)
    STATE(bool, allBlack)
    /// The ContadorCartas of the stream, dealt or not.
    STATE(QVariantList, cartas)
    /// The right answer.
    STATE(int, numeroCartasCertas)
    /// Level 1's guided round, in which only the right answer can be chosen.
    STATE(bool, entrouTutorial)
    /// The answer that cost the first chance; 0 before that.
    STATE(int, spentAnswer)
    STATE(bool, venceu)
    /// The target has been in view long enough to be learnt, and the stream may begin.
    STATE(bool, targetLearnt)

    ContadorManager() : ManagerBase(Jogo::Contador) {}

    /// Hides the target and starts the stream.
    Q_INVOKABLE void ContadorStart();
    void ContadorResposta(int resposta);
    /// The second chance was bought, or declined.
    Q_INVOKABLE void TryAgain();
    Q_INVOKABLE void Lose() { Acaboujogo(); }
    Q_INVOKABLE void PulaTutorial();

    const ContadorLevel& contadorDif() const;
    /// The seconds in which the target must be in view before the stream.
    double secondsToStudyTarget() const;

protected:
    void onStart() override;
    void onUpdate(double delta) override;
    /// Only the stream moves; the target and the question wait for the player.
    bool needsFrames() const override { return !ended && *stage == Stream; }
    void Acaboujogo() override;
    void CalculaPontuacao() override;
    void GameOverLivre(bool won) override;
    void GameOverTreino(bool won) override;
    void Reiniciou() override;
    LevelEvents eventValues() const override;

private:
    Routine studyTarget();
    void deal();

    RepeatCounter repeats_{"VezesContador", "UltimaContador"};
    std::vector<ContadorCarta*> cards_;
    int matchesLeft_ = 0;
    int othersLeft_ = 0;
    /// Seconds since the last dealing tick; the ticks go on, dealing nothing, once the stream is over.
    double sinceTick() const;
    Stopwatch tempoInstancia;
    /// Since the question was asked.
    Stopwatch EnterTime;
    double reactionTime = 0;
    /// Since the round began, until it ended.
    Stopwatch elapsedTime;
    int lastAnswer_ = 0;
    int pts = 0;
};

}  // namespace solvira
