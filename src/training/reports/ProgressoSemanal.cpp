/*
 * Builds the weekly score charts when the component is enabled. Each skill's history becomes a row
 * of daily scores that feeds its own chart, and the rows together then give the overall one. They
 * share one Monday, read once, so their days line up.
 */
#include "training/reports/ProgressoSemanal.h"

#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "training/daily/Skills.h"
#include "training/reports/ReportRules.h"

namespace solvira {
namespace {

constexpr auto kDateFormat = "d/M";

}  // namespace

void ProgressoSemanal::onEnable() {
    const QDate segundaFeira = mondayOf(service<Clock>().today());
    std::vector<WeekScores> rows;
    QVariantList charts;
    for (const Habilidades skill : kSkills) {
        rows.push_back(scoresFrom(segundaFeira, playerSave().dadosTreino.skill(skill)));
        charts.append(skillChart(skill, rows.back(), segundaFeira, kDateFormat));
    }
    const WeekScores overall = CalculaPontuacoesGerais(rows);
    habilidadesSemana = charts;
    pontuacoesGerais = chartDays(overall, segundaFeira, kDateFormat);
    // An overall mean of 0 on all seven days counts as having no scores.
    hasScores = overall != WeekScores{};
}

}  // namespace solvira
