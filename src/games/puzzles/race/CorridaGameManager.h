#pragma once

#include "core/sound/SoundEvent.h"
#include "engine/stage/StateAnimator.h"
#include "games/puzzles/race/rules/CorridaRules.h"
#include "games/puzzles/race/track/CorridaObstacle.h"
#include "games/puzzles/race/typing/VirtualKeyboard.h"
#include "games/puzzles/race/typing/WordStatus.h"
#include "training/level/ManagerBase.h"
#include "training/level/coins/MoedasHandler.h"

namespace solvira {

/// The typing race: one lap, with a word for each obstacle. The level's life is in CorridaGameManager.cpp, and what
/// happens during the lap in CorridaLap.cpp.
class CorridaGameManager : public solvira::ManagerBase {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::VirtualKeyboard, virtualKeyboard)
    REF(solvira::StateAnimator, playerAnimator)
    /// Sell the extra time and the slow motion.
    REF(solvira::MoedasHandler, tempoExtra)
    REF(solvira::MoedasHandler, prolongarTempo)

    /// A lap is running.
    STATE(bool, inGame)
    STATE(double, currentSpeed)
    /// The word is typed, so the next obstacle will be cleared.
    STATE(bool, sprint)
    STATE(QString, nextWord)
    /// Every CorridaObstacle on the track.
    STATE(QVariantList, obstacles)
    STATE(int, obstacleCount)
    /// The obstacles behind the runner.
    STATE(int, contadorProgresso)
    /// The pace of the clock and the scenery; slow motion lowers it.
    STATE(double, velocidadeAtual, 1)

public:
    /// Ids in the scene's effect table.
    enum Sound { kWordSound = 2, kErrorSound, kClearSound, kHitSound };

    static inline StaticEvent<double> OnUpdateSpeed;
    static inline StaticEvent<QString> OnNextWord;
    static inline StaticEvent<QString> OnNextTypying;
    static inline StaticEvent<WordStatus> OnWordStatus;
    static inline SoundEvent somCorridaManager;

    CorridaGameManager() : ManagerBase(Jogo::Corrida) {}

    /// The race of the running scene, or null.
    static CorridaGameManager* manager();
    /// The level's index, from 0; beyond the table the race is endless.
    int GetLevel() const { return level; }

    /// Starts the scene's one lap.
    void lapStart();
    /// Ends the running lap, if there is one.
    void lapFinish(bool ganhouModoLivre);

    /// After the extra time has been paid for.
    Q_INVOKABLE void comprarTempoExtra();
    Q_INVOKABLE void cancelarPopupTempoExtra() { lapFinish(false); }
    /// After the slow motion has been paid for.
    Q_INVOKABLE void comprarSlowMotion();

    void TaskOnClick() override;
    void ProximaFaseNivel() override;

    // For the tutorial.

    /// Shows one letter to practise on.
    bool showWordTutorial();
    /// Takes the word away, and makes the keys inert.
    void hideWord();
    /// Sends "verificarAvisos" when the level's letter case is new to the player.
    Q_INVOKABLE void atualizaDifFluxo();
    /// One word of this level.
    Q_INVOKABLE QString selectWordsTraning() const;
    /// Lets the letters typed since the last call move the level in mid-lap, and gives the word on show.
    Q_INVOKABLE QString nextWordString();
    /// Freezes the run for 0, and resumes it otherwise.
    void pararJogo(int estado);
    /// Lets the last obstacle move, or stops it.
    void setTutorial(bool estado);
    void cancelPlaceObstacle() { placeObstacleCall_.stop(); }
    /// In training, lets obstacles come again after a whole interval.
    void backPlaceObstacle();

protected:
    void onEnable() override;
    void onStart() override;
    void onFixedUpdate() override;
    /// During the lap, and while passed obstacles are still to be taken away.
    bool needsFrames() const override { return inGame || !obstacles->isEmpty(); }
    void onDestroy() override;

    void LoadLivreData() override;
    void LoadTrainingData() override;
    void setLevel(int number) override;
    void CalculaPontuacao() override;
    void GameOverLivre(bool venceu) override;
    void GameOverTreino(bool won) override;
    LevelEvents eventValues() const override;

private:
    const CorridaLevelDescriptor& levelDesign() const;
    const CorridaLevel& currentLevel() const { return levelDesign().row(level); }
    bool isInfinite() const { return level > levelDesign().lastIndex(); }
    void loadLevelData();
    void watchClock();
    void popupTempoExtra();
    void storeRecord(bool venceu);
    void advanceProgress();
    void adaptDifficulty(int hits, int errors);
    void alterarEstrelas(int most) { estrelas = std::min(*estrelas, most); }

    void selectWordsFreeMode();
    bool showWord();
    void present(const QString& word);
    void scheduleWord();
    void verifyTyping(const QString& typed);
    void acceptLetter();
    void rejectLetter();
    void closeTutorial();
    void setTyped(const QString& typed);

    void setSpeed(double speed);
    void recalculateSpeed();
    void stopRun() { sprint = false; }
    void mudarVelocidadeCenario(double factor) const;

    CorridaObstacle* putOnTrack(const ObstacleTemplate& kind);
    void placeObstacle();
    void scheduleObstacle(double delay);
    void placeFinishLine();
    void removePassedObstacles();
    void hitObstacle(CorridaObstacle* obstacle, bool hitUp);
    void clearObstacle(bool hitUp);
    void stumble(CorridaObstacle* obstacle, bool hitUp, int lettersMissing);
    Routine hitEffect(QPointer<CorridaObstacle> obstacle);

    int level = 0;
    InfiniteTerms infinite_;

    /// The lap's words that are still to come.
    QStringList words;
    QString curWord;
    /// How many letters of this word have scored, so that retyping one earns nothing.
    qsizetype scoredLetters_ = 0;
    int _rightTypesCount = 0;
    int _wrongTypesCount = 0;

    RoutineHandle showWordCall_;
    RoutineHandle placeObstacleCall_;
    QPointer<CorridaObstacle> ultimoObstaculo;
    bool finishLinePlaced = false;
    /// The clock, not the last word, called the finish line of a training lap.
    bool outOfTime_ = false;
    bool mostrouMaisTempo = false;

    double startTime = 0;
    /// Minus the lap's length.
    double elapsedTime = 0;
    int pts = 0;
};

}  // namespace solvira
