#pragma once

#include "engine/Stopwatch.h"
#include "games/puzzles/faces/RostosRules.h"
#include "training/level/ManagerBase.h"
#include "training/level/RepeatCounter.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {

struct RostosGameEvents {
    /// The manager knows its level.
    static inline StaticEvent<> GameDataLoad;
};

/// The faces game: one face, one answer.
class RostosGameManager : public solvira::ManagerBase {
    Q_OBJECT
    QML_ELEMENT

public:
    enum RostosGameState { IDLE, UNMASKING, ANSWERING, DONE };
    Q_ENUM(RostosGameState)

    REF(solvira::MoedasHandler, revealMoedas)
    REF(solvira::MoedasHandler, tryAgainMoedas)
    STATE(RostosGameState, gameState, IDLE)
    STATE(bool, venceu)
    /// Once the round has ended, a sentence that names the face's emotion.
    STATE(QString, solution)

    // What this level brings that the player has not met yet.
    STATE(bool, explainsBasics)
    STATE(bool, explainsMask)
    STATE(bool, explainsMixed)

public:
    RostosGameManager();

    const RostosLevel& currentLevel() const;
    /// The face's emotion, from `StartGame` on.
    const IEmotion& emotion() const { return emotion_; }

    /// A random emotion of the level.
    IEmotion GenerateEmotion() const;
    void StartGame(const IEmotion& shown);
    /// Stops the uncovering at this share of the mask, and asks for the answer.
    void StartAnswering(double unmaskPercentage);
    void Answer(const IEmotion& answered);

    /// After the retry has been paid for.
    Q_INVOKABLE void TryAgain();
    Q_INVOKABLE void Lose() { endRound(AnswerMatch::Wrong); }
    void EventoAnalyticsCompraReveal() const;

protected:
    void onStart() override;
    void onDestroy() override;

    void LoadLivreData() override;
    void Acaboujogo() override;
    void CalculaPontuacao() override;
    void GameOverLivre(bool won) override;
    void GameOverTreino(bool won) override;
    void Reiniciou() override { countRound(true); }
    LevelEvents eventValues() const override;

private:
    void endRound(AnswerMatch match);
    void chooseLessons();
    void countRound(bool lost);
    void storeErrors(int errors);
    void storeWin();

    IEmotion emotion_;
    RostosResult result_;
    /// Runs while the player answers; its seconds are the answer's time.
    Stopwatch answering_;
    bool hasRetried = false;
    RepeatCounter repeats_{"rostos_vezesnafase", "rostos_ultimafase"};
    int errosNaFase = 0;
};

}  // namespace solvira
