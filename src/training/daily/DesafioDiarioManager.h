#pragma once

#include <QString>
#include <vector>

#include "engine/Component.h"
#include "engine/Stopwatch.h"
#include "training/daily/DaySlot.h"

namespace solvira {

class DataDictionary;
struct TreinoDiarioData;

/// Owns the daily program: today's set, its rounds and scores, the streak and the challenge clock. It is made by the
/// first scene that holds a `DesafioDiarioHost` and then outlives scenes.
class DesafioDiarioManager : public solvira::Component {
    Q_OBJECT

public:
    /// The live manager; null in a scene that was opened without passing through the hub.
    static DesafioDiarioManager* instance();
    /// The live manager, made when there is none.
    static DesafioDiarioManager& ensure();

    /// The set or its progress changed, and what shows it should be refreshed.
    static inline StaticEvent<> changed;
    /// The last challenge of the day was closed.
    static inline StaticEvent<> dayCompleted;

    /// The day's record in the save. Fetch it anew each time: a load replaces it.
    static TreinoDiarioData& treinoDiarioData();

    /// Draws a new day's set or reloads today's, and lowers the levels after days of absence. With a list of types,
    /// each slot takes its type instead of a drawn one.
    void runDayLogic(const std::vector<ChallengeType>& desafioManual = {});
    /// Deletes every preference but the language.
    static void ResetarTreinamentoDiario();

    /// The first slot that holds this game or activity ("Rostos"), or null.
    DaySlot* slotOf(const QString& gameName);
    /// Marks the slot as entered, so that its game runs in training and can be replayed.
    void enterChallenge(int slot);

    bool CheckTraining(const QString& gameName) const;
    /// Counts one round. An activity that is not a game is also closed when this finishes it.
    void endAGame(const QString& gameName, const QString& nivelFase = {});
    int GetTimesDone(const QString& gameName);
    void GuardaPtsTreinoRound(const QString& gameName, int pontuacao, int dificuldade);
    /// Whether the last counted round finished a challenge, whichever it was. Marks the reward as pending.
    bool TreinoCompleto(const QString& gameName);
    /// Whether this game's challenge is finished. Marks the reward as pending.
    bool TreinoCompletoPeloNome(const QString& gameName);
    /// The mean of the slot's scores weighted by level; it is also stored as the game's training score.
    int CalculaPtsTreino(const QString& gameName);
    /// The game's stored training score; 0 when it has none.
    static int trainingScoreOf(const QString& gameName);
    /// Adds the game's training score to the history of its skill.
    void SalvarPontuacaoTreino(const QString& gameName);

    /// The name of the challenge that the last counted round finished.
    QString lastFinishedGame() const;
    /// Closes the challenge that the last counted round finished.
    void CompletaDesafioChallenge();
    /// Closes a challenge, and the day with the last one. An unknown slot is logged and ignored.
    void completeChallenge(int slot);
    /// Whether no challenge is left to play.
    bool checkDailyComplete() const;
    /// Whether the day has been closed, and counted in the streak.
    bool diaCompleto() const;
    /// Raises the streak, once a day.
    void dayComplete();

    /// Back in the hub: unfinished challenges start again from their first round, unless their rounds are kept.
    void VoltouPraCidade();
    /// Keeps the rounds played of this game's unfinished challenge, and its training level, over the returns to the
    /// hub of this day until it is finished. One challenge at a time.
    void keepRounds(const QString& gameName);
    bool keepsRounds(const DaySlot& slot) const { return slot.active() && slot.challengeType == keptChallenge_; }
    void VoltarTelaTreinos() { voltarTelaTreinos = true; }
    /// The number of finished slots.
    int GetTrainingProgress() const;
    int GetTrainingPercentage() const;

    DesafiosSO& challengesDesign = DesafiosSO::instance();
    std::vector<DaySlot> daySlots;
    bool mostrarDesafioDiario = false;  ///< asks the hub to show the day's challenges
    bool voltarTelaTreinos = false;     ///< asks the hub to reopen its training screen
    bool terminouTreino = false;

protected:
    void onEnable() override;
    void onFocusChanged(bool hasFocus) override;
    void onQuit() override;
    void onDestroy() override;

private:
    void loadTrainingLevels();
    void startNewDay(bool diaAnteriorCompleto);
    void VerificaUltimaJogada();
    void PegaDiasPassados();
    /// Notes the time in the save, and writes it at once, or else once the scene being opened has been drawn.
    void stampLastPlayed(bool writeNow = true);
    void sendEvent(const QString& name, DataDictionary parameters) const;

    int slotId = 0;
    bool isOnBoarding = false;
    QString previous_screen;
    int diasAcesso = 0;
    Stopwatch currentChallengeTime;
    double AllChallengesTime = 0;
    /// The game whose unfinished challenge keeps its rounds over returns to the hub; empty when none.
    QString keptChallenge_;
};

}  // namespace solvira
