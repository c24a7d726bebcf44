/*
 * Turns the result of one round into a level change by plain arithmetic, without touching
 * preferences, saves or events. The table-driven rules, hitAndErrorStep and percentageStep, choose
 * a branch by errors and time per answer and share slowButPerfect and fewErrors; the other games
 * use fixed limits. Both rules also return the run of very fast rounds, which the caller has to
 * store for the next round. Their deltas may point below level 1 until the caller limits them.
 */
#include "training/difficulty/DifficultyRules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace solvira {
namespace {

constexpr int kPercent = 100;
constexpr int kPointsPerLevel = 25;
constexpr std::size_t kMostGardenCandidates = 5;

constexpr double kFaceVeryFast = 6;
constexpr double kFaceFast = 12;
constexpr double kFaceSlow = 20;

double percentOf(double seconds, int percent) {
    return seconds * percent / kPercent;
}

DifficultyStep slowButPerfect(const TimedRound& round, const TierRules& tier) {
    if (round.vezesNaFase < tier.acertouDifs.vezesLento)
        return {0, round.veryFastRun, "Tempo demorado, mantem dificuldade."};
    return {1, round.veryFastRun, "Tempo demorado. Terceira vez na mesma fase, aumenta uma dificuldade."};
}

DifficultyStep fewErrors(const TimedRound& round, const DificuldadesClass& row, const char* repeatedReason) {
    if (round.vezesNaFase < row.pontMinima.maxRepeticoes) return {0, 0, "Errou poucos, mantem a dificuldade"};
    // difASomar keeps the sign it has in the table, so it lowers the level only when stored as a
    // negative number.
    return {row.pontMinima.difASomar, 0, repeatedReason};
}

DifficultyStep manyErrors(const TimedRound& round, const DificuldadesClass& row, const TierRules& tier) {
    const auto withBonus = [&](int bonus, const char* reason) {
        // Integer division rounds towards zero: 60 percent with a bonus of 10 gives -30 / 25 = -1,
        // and a shortfall under 25 points costs nothing.
        return DifficultyStep{(round.hitPercentage() + bonus - kPercent) / kPointsPerLevel, 0, reason};
    };
    const double time = round.timePerAnswer();
    const double expected = tier.expectedTime(row);
    const double verySlow = percentOf(expected, row.tempoMtLento);
    const errouMuito& bonus = tier.errouPontuacao;

    if (time <= percentOf(expected, row.tempoRapido)) return withBonus(bonus.ruimRapido, "Rápido");
    if (time < expected) return withBonus(bonus.ruimDentroDoTempo, "Dentro do tempo");
    if (time < verySlow) return withBonus(bonus.ruimLento, "Lento");
    if (time > verySlow) return withBonus(bonus.ruimMtLento, "Muito lento");
    // Not-a-number fails the comparisons above, so a round with no answers and no time lands here:
    // (0 + 0 - 100) / 25 = -4.
    return withBonus(0, "");
}

}  // namespace

double TimedRound::timePerAnswer() const {
    using Limits = std::numeric_limits<double>;
    const int total = acertos + erros;
    // Both values fail a test for being under a limit, so a round without answers is never taken
    // for a fast one.
    if (total == 0) return segundos > 0 ? Limits::infinity() : Limits::quiet_NaN();
    return segundos / total;
}

int TimedRound::hitPercentage() const {
    const int total = acertos + erros;
    return total == 0 ? 0 : acertos * kPercent / total;
}

DifficultyStep hitAndErrorStep(const TimedRound& round, const DificuldadesClass& row, const TierRules& tier) {
    if (round.erros <= 0) {
        const double time = round.timePerAnswer();
        if (time <= row.tempoMinimo + percentOf(row.tempoMinimo, row.tempoMtRapido))
            return {tier.acertouDifs.variasMtRapido, round.veryFastRun, "Muito rápido"};
        // The margin is a share of tempoMinimo, not of the tier's time: with a minimum of 4, a
        // multiplier of 1.5 and tempoRapido 50, the limit is 6 + 2 = 8 seconds.
        if (time < tier.expectedTime(row) + percentOf(row.tempoMinimo, row.tempoRapido))
            return {tier.acertouDifs.muitoRapido, round.veryFastRun, "Rapido"};
        return slowButPerfect(round, tier);
    }
    if (round.erros < row.pontMinima.errosDiminuir || round.erros >= row.mal.errosMuitoMal)
        return {-row.mal.difADiminuir, round.veryFastRun, ""};
    return fewErrors(round, row, "Errou poucos muitas vezes, diminui a dificuldade");
}

DifficultyStep percentageStep(const TimedRound& round, const DificuldadesClass& row, const TierRules& tier) {
    if (round.hitPercentage() == kPercent) {
        const double time = round.timePerAnswer();
        const acertouTudo& reward = tier.acertouDifs;
        if (time <= row.tempoMinimo) {
            // The run does not include this round yet: the first very fast round earns
            // muitoRapido, and the next one, finding a run of 1, earns variasMtRapido.
            const int delta = round.veryFastRun < 1 ? reward.muitoRapido : reward.variasMtRapido;
            return {delta, round.veryFastRun + 1, "Muito rápido"};
        }
        if (time < tier.expectedTime(row)) return {reward.dentroDoTempo, round.veryFastRun, "Dentro do tempo"};
        return slowButPerfect(round, tier);
    }
    if (round.hitPercentage() > row.pontMinima.pontuacaoMinima)
        return fewErrors(round, row, "Errou poucos muitas vezes, diminui a didiculdade");
    return manyErrors(round, row, tier);
}

int deltaStoppingAtFirstLevel(int difAtual, int delta) {
    // From level 3 a delta of -5 becomes -2. From 0 the floor is +1, so callers that count from 0
    // must handle that level themselves.
    return std::max(delta, 1 - difAtual);
}

int deltaOrigami(int tempoLevel, int tempoRestante) {
    // Of 60 seconds, 31 left give 2 levels, 30 give 1 and 20 give 0.
    if (tempoRestante > tempoLevel / 2) return 2;
    return tempoRestante > tempoLevel / 3 ? 1 : 0;
}

int deltaContador(const RoundContador& round) {
    if (round.venceu) return round.numeroAcertos > 2 ? 1 : 0;
    const bool farOff = std::abs(round.resposta - round.numeroCartasCertas) > 1;
    if (round.tempoClick >= round.maxTime4Bonus && farOff) return -2;
    return round.numeroErros > 2 ? -1 : 0;
}

int deltaRostos(const RoundRostos& round) {
    if (round.venceu) {
        if (round.tempoResposta <= kFaceVeryFast) return 2;
        return round.tempoResposta <= kFaceFast && round.vezesNaFase > 2 ? 1 : 0;
    }
    return (round.tempoResposta >= kFaceSlow ? -2 : 0) - (round.errosNaFase > 1 ? 1 : 0);
}

GardenDraw gardenDraw(const GardenProgress& garden, int difAtual) {
    const int levelCount = static_cast<int>(garden.fases.size());
    GardenDraw draw;
    for (int index = 0; index < levelCount && draw.candidates.size() < kMostGardenCandidates; ++index) {
        const GardenProgress::Level& level = garden.fases[index];
        // An unplayed level fails this test, as its bestMoves of 0 exceeds no passosMin from 0 up.
        // The scan keeps the first five matches.
        if (index != difAtual && level.passosMin < level.bestMoves) draw.candidates.push_back(index);
    }
    if (!draw.candidates.empty()) return draw;

    // The second test guards the fill below, which would otherwise add nothing and leave an empty
    // list to draw from.
    if (garden.highestLevel < levelCount || garden.inicioNiveisAleatorios >= levelCount)
        return {{difAtual + 1}, "Todas as fases desbloqueadas estao com o minimo de passos. Indo para a proxima..."};

    draw.reason = "Todas as fases estão com o numero minimo de passos. Escolhendo uma aleatoria...";
    for (int index = garden.inicioNiveisAleatorios; index < levelCount; ++index) draw.candidates.push_back(index);
    return draw;
}

}  // namespace solvira
