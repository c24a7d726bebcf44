/*
 * Keeps a short rolling history per skill: a switch hands out references to one skill's fields,
 * and the save step edits the record through them.
 */
#include "core/save/records/DadosTreinoData.h"

#include "engine/App.h"
#include "engine/Clock.h"

#include <algorithm>

namespace solvira {

namespace {
constexpr std::size_t kScoresKept = 7;
}

DadosTreinoData::Skill DadosTreinoData::skill(Habilidades habilidade) {
    switch (habilidade) {
        case Habilidades::Atencao: return {atencao, diasAtrasAten, diasAtrasAtenDate};
        case Habilidades::Memoria: return {memoria, diasAtrasMem, diasAtrasMemDate};
        case Habilidades::Velocidade: return {velocidade, diasAtrasVel, diasAtrasVelDate};
        default: return {raciocinio, diasAtrasRac, diasAtrasRacDate};
    }
}

void DadosTreinoData::SalvarPontuacaoTreino(Habilidades habilidade, float pontuacao) {
    if (habilidade < Habilidades::Raciocinio || habilidade > Habilidades::Velocidade) return;
    // The bound names refer to the record's own members, so the changes below land there.
    auto [best, scores, dates] = skill(habilidade);
    // With seven scores stored, the first goes and the new one makes seven again.
    if (scores.size() >= kScoresKept) {
        scores.erase(scores.begin());
        // Erasing from an empty list would be undefined behaviour.
        if (!dates.empty()) dates.erase(dates.begin());
    }
    scores.push_back(pontuacao);
    dates.push_back(service<Clock>().now().toString("d/M"));
    best = std::max(best, pontuacao);
}

}  // namespace solvira
