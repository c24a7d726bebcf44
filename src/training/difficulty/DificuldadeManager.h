#pragma once

#include "engine/Component.h"
#include "training/difficulty/DifficultyRules.h"
#include "training/difficulty/Nivel.h"

namespace solvira {

/// Turns the outcome of a training round into a level change, and keeps its game's training level.
class DificuldadeManager : public solvira::Component {
    Q_OBJECT

public:
    /// Counts perfect, very fast rounds in a row.
    static constexpr auto kVeryFastRunKey = "UltimaMuitoRapida";

    /// The level change that a rule decided.
    static inline StaticEvent<int> MudarDificuldade;
    /// Time multiplier, extra seconds and tier of the level just played; raise it before the rule.
    static inline StaticEvent<double, double, Nivel> sendDifficultyValues;

    /// Raises `sendDifficultyValues` with the tier's usual multiplier.
    static void MandaValoresDificuldade(Nivel nivel, double tempoAMais = 0);

    explicit DificuldadeManager(QString gameName);

    /// The game's row of the table; the first row for a game that has none.
    DificuldadesClass& dificuldadesJogo() const;
    int PegaGameID() const { return dificuldadesJogo().id; }
    int PegaDificuldade() const { return dificuldadesJogo().dificuldade; }
    double PegaTempoMinimo() const { return dificuldadesJogo().tempoMinimo; }

    /// Stores the level of the next training round in the table and in the save.
    void SalvaDificuldade(int novaDif) const;

    void CalculaDificuldade(int acertos, int erros, int difAtual);
    void CalculaDificuldadeRound(int acertos, int erros, int difAtual);
    /// `tempoJogado` is the time left. Stores the new level index in the table itself, and raises no event.
    void CalculaDificuldadeOrigami(int tempoLevel, int tempoJogado, int difAtual);
    void CalculaDificuldadeSoko(const GardenProgress& garden, int difAtual);
    void CalculaDificuldadeContador(const RoundContador& round);
    void CalculaDificuldadeRostos(bool venceu, double tempoResposta, int errosNaFase);

    /// Plays of the same level in a row; the game copies its count here before the rule.
    int vezesNaFase = 0;
    /// Cleared while a tutorial is replayed, whose level says nothing about the player's.
    bool storesLevels = true;

protected:
    void onEnable() override;

private:
    void GetDifficultyValues(double mult, double sum, Nivel lv);
    TimedRound measure(int acertos, int erros) const;
    void apply(const DifficultyStep& step, int delta) const;
    bool isGardenDrawDue(const GardenProgress& garden, int difAtual) const;

    QString gameName_;
    TierRules tier_;
};

}  // namespace solvira
