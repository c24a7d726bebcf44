#pragma once

#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"
#include "training/level/GameCatalog.h"
#include "training/level/LevelEvents.h"
#include "training/level/TempoRelogio.h"

namespace solvira {

class DificuldadeManager;
class SeasonalEventLoader;
struct GameRecord;
struct ScoredGameData;

/// A won level, as the end screen shows it. The texts are translated.
struct LevelResult {
    int estrelas = 0;
    QString tituloFrase;
    QString frase;
    int pontos = 0;
    int record = 0;
    int faseAtual = 0;
};

/// The controller of a game scene: one level in free play, or one round in training. It chooses the level and leads to
/// the next scene by itself; what it stores, pays or reports, it does only when the game calls the step.
class ManagerBase : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each game derives its own manager.")
    Q_PROPERTY(solvira::GameInfo info READ info CONSTANT)
    /// The scene's tutorial; `GameScene` shows its dialogue.
    REF(solvira::Flowchart, flowchart)
    REF(solvira::TempoRelogio, relogio)
    STATE(bool, training)
    /// The round is a trial of the first run, which cannot be left.
    STATE(bool, firstRun)
    /// Keeps the restart button in training.
    STATE(bool, naoOcultarReiniciar)
    /// The level being played, from 1.
    STATE(int, faseAtual)
    STATE(int, estrelas, 3)
    /// 1 when the player came to see the tutorial again.
    STATE(int, refazendoTutorial)
    /// Play is over: the game's own controls hide.
    STATE(bool, ended)
    /// The last training round was won; a lost or timed-out round still counts, and the end screens say so.
    STATE(bool, roundWon, true)
    /// What the last training round scored for the challenge.
    STATE(int, roundScore)
    /// Something lies over the play field: the curtain between scenes or the guide's words. The scene binds it.
    STATE(bool, covered, true)

public:
    static inline StaticEvent<LevelResult> LevelComplete;
    static inline StaticEvent<LevelResult> RecordeLevelComplete;
    static inline StaticEvent<int> LevelFail;
    /// "Fácil", "Médio" or "Difícil".
    static inline StaticEvent<QString> LevelNivelComplete;
    static inline StaticEvent<> RoundComplete;

    /// The manager of the running scene, or null.
    static ManagerBase* current();

    const GameInfo& info() const { return info_; }
    int GetFase() const { return _dificuldade; }
    /// The loader of the seasonal event while there is such an event, else null.
    SeasonalEventLoader* eventoAtivo() const { return eventoAtivo_; }
    /// Over once the field has been in view, with nothing over it, for `notice` seconds of game time. Whatever the
    /// player must see, remember or count waits for it, so that it never begins behind a cover. It waits for an alarm
    /// and for the cover's changes, without frames of its own.
    Routine inView(double notice) const;

    /// The win screen's next button: the tier screen at levels 12, 24 and 36, else `NextScene`.
    Q_INVOKABLE virtual void TaskOnClick();
    /// The tier screen's next button: `NextScene`, or the hub after the last level.
    Q_INVOKABLE virtual void ProximaFaseNivel();
    /// Plays the same level again, and calls `Reiniciou`.
    Q_INVOKABLE virtual void Reiniciar();
    /// Loads `nameScene`; after a replayed tutorial, the screen that asked for it.
    Q_INVOKABLE virtual void NextScene();
    Q_INVOKABLE void SelecionarFase();
    /// Leaves for another scene; the scene's later requests to leave are ignored.
    void leaveFor(const QString& scene) { changeScene(scene); }
    Q_INVOKABLE void PauseGameManager();
    Q_INVOKABLE void UnPauseGameManager();

    const QString gameID;

protected:
    explicit ManagerBase(Jogo jogo);

    // An override of these four calls the base's first.
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    /// Decides between training and free play, chooses the level and starts the check for a seasonal event.
    void onStart() override;

    // Choosing the level.

    /// Plays the game's training level.
    virtual void LoadTrainingData();
    /// Plays the level under the game's key.
    virtual void LoadLivreData();
    /// Sets `faseAtual`, `_dificuldade` and `dificuldadeSave` from a 1-based level.
    virtual void setLevel(int level);

    // The end of play.

    /// Sets `ended`. A game's override goes on to `GameOverTreino` or `GameOverLivre`.
    virtual void Acaboujogo();
    /// Sets `pontos`; in training it ends with `recordTrainingScore`.
    virtual void CalculaPontuacao() {}
    /// Shows the win or loss screen.
    virtual void GameOverLivre(bool venceu);
    /// Counts the round, won or not, calls `CalculaPontuacao` and, when the challenge is finished, shows its reward.
    virtual void GameOverTreino(bool venceu);
    /// Moves `_dificuldade` within 1 to 35.
    virtual void MudaDificuldade(int valor);
    virtual void Reiniciou() {}

    void GameOverComplete(const LevelResult& result) const;
    void GameOverFail(int fase) const { LevelFail(fase); }
    /// Shows the tier screen of the tier that holds this level.
    void CompleteNivel(int level) const;

    // Steps that most games take.

    /// Sets `isNewRecord`, `recordeAntigo` and `moedasGameOver`: a win that beats the best score, or the first, is a
    /// record.
    void VerificaRecorde(bool venceu, int pts);
    /// Sets the title by the stars, and the game's own sentence from its phrase key.
    void chooseWinTexts(const QString& frasePhrase);
    /// After a win: raises the highest level, to 36 at most, and moves the level key on.
    void openNextLevel();
    /// Stores time, report and `recordeAntigo` for this level. Only a win raises its stars.
    void storeResult(ScoredGameData& record, bool venceu, double time, const QString& report) const;
    /// Pays `moedasGameOver` for a free-play win.
    void AddMoedas(bool venceu) const;
    /// Hands the round's score to the daily challenge, once. When that finished the challenge, `pontos` becomes its
    /// combined score and `recordeAntigo` the skill's best.
    void recordTrainingScore(int score, int weight);

    /// Stores a 1-based level under the game's key.
    void storeLevelKey(int level) const;
    /// Names this level in what the player shares.
    void shareThisLevel() const;
    /// For `onDestroy`: names this level as the "previous_screen" of the next scene's events.
    void rememberAsPreviousScreen() const;
    /// For `onDestroy`: stores the game under "gameID", as the place last visited.
    void rememberAsLastPlace() const;
    /// Leaves with the fade; only the first call of a scene counts.
    void changeScene(const QString& name);
    GameRecord& gameRecord() const;

    // Analytics.

    /// By default: the level played, the whole points and the clock's seconds as text.
    virtual LevelEvents eventValues() const;
    void eventoLevelStart() const;
    /// Only when no result or restart has been sent.
    void eventoLevelComplete();
    void eventoLevelFail();
    void eventoLevelRestart();
    /// For `onDestroy`; only when no result or restart has been sent.
    void eventoLevelQuit();
    void eventoAnalyticsCompra(const QString& produto, int cost) const;

    DificuldadeManager* dificuldadeManager = nullptr;
    /// The level as the adaptive rule moves it.
    int _dificuldade = 0;
    /// The index of the level's row and record, 0 to 35.
    int dificuldadeSave = 0;
    QString nameScene;

    double pontos = 0;
    double recordeAntigo = 0;
    bool isNewRecord = false;
    QString tituloFrase;
    QString frase;

    int moedasGameOver = 0;
    int moedas_passouFase = 1;
    int moedas_recorde = 1;

private:
    Routine VerificarEvento();
    void showTrainingReward();

    const GameInfo& info_;
    SeasonalEventLoader* eventoAtivo_ = nullptr;
    /// When `covered` last changed.
    double inViewSince_ = 0;
    QString previousScreen_;
    bool enviouEvento_ = false;
    bool roundRecorded_ = false;
    bool leaving_ = false;
    bool holdsTime_ = false;
};

}  // namespace solvira
