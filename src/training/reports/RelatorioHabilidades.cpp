/*
 * Fills the skill report with a bar per skill and one for all of them together. The save is read
 * in onStart, so later scores don't appear until that runs again. Two flags hold which panel is
 * open, and the back button acts on them.
 */
#include "training/reports/RelatorioHabilidades.h"

#include "core/analytics/EventsTransitions.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Numbers.h"
#include "engine/stage/Scenes.h"
#include "training/reports/ReportRules.h"

namespace solvira {
namespace {

QVariantMap scoreBar(int pontuacao, int recorde) {
    return {{"pontuacao", pontuacao}, {"recorde", recorde}, {"estrelaRecorde", recordMarker(pontuacao, recorde)}};
}

}  // namespace

void RelatorioHabilidades::onStart() {
    std::vector<int> scores;
    std::vector<int> records;
    QVariantList bars;
    for (const Habilidades habilidade : kSkills) {
        const DadosTreinoData::Skill skill = playerSave().dadosTreino.skill(habilidade);
        scores.push_back(skill.scores.empty() ? 0 : truncateToInt(skill.scores.back()));
        records.push_back(truncateToInt(skill.best));
        QVariantMap bar = scoreBar(scores.back(), records.back());
        bar["habilidade"] = static_cast<int>(habilidade);
        bars.append(bar);
    }
    habilidades = bars;
    // The overall record is the weighted mean of the skills' bests, which may come from different
    // days; it is not the best overall score reached at one time.
    geral = scoreBar(CalculaPontuacaoGeral(scores), CalculaPontuacaoGeral(records));
    hasScores = std::ranges::max(records) > 0;
}

void RelatorioHabilidades::BotaoVoltar() {
    // The flags must be read before they are cleared, or closing a panel would also leave for the
    // hub.
    if (!progressoSemanal && !ciencia) scenes().load("Home");
    progressoSemanal = false;
    ciencia = false;
}

void RelatorioHabilidades::EventTransitionAnalitics() {
    ciencia = true;
    EventsTransitions::EventTransistionScene("CIENCIA");
}

}  // namespace solvira
