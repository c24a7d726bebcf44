/*
 * Gathers the day's results and each skill's week, and leads on once. show rebuilds both lists
 * from the manager and the save; NextScreen then ends the first run or hands over to `nextScreen`.
 */
#include "training/daily/ending/TelaTreinamentoCompleto.h"

#include "core/menu/FirstRun.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "platform/Audio.h"
#include "training/daily/DesafioDiarioManager.h"
#include "training/daily/charts/SkillHistory.h"

namespace solvira {
namespace {

QVariantList resultsOfToday() {
    QVariantList results;
    const DesafioDiarioManager* manager = DesafioDiarioManager::instance();
    if (!manager) return results;
    for (const DaySlot& slot : manager->daySlots) {
        const DesafiosClass& row = *slot.desafioAtivo;
        // Rows of type None are left out, so the list can be shorter than `daySlots`.
        if (row.challengeType == ChallengeType::None) continue;
        // A row that is still active is unfinished and reports 0 points.
        results.append(QVariantMap{{"habilidade", static_cast<int>(row.habilidade)},
                                   {"nomeHabilidade", row.challengeName},
                                   {"pontuacao", row.active ? 0 : manager->trainingScoreOf(slot.challengeType)},
                                   {"sliderFill", row.iconColor}});
    }
    return results;
}

QVariantList historyOfSkills() {
    DadosTreinoData& dadosTreino = playerSave().dadosTreino;
    // 1 - 7 is -6, so the window includes today: on the 20th it runs from the 14th to the 20th.
    const QDate firstDay = service<Clock>().today().addDays(1 - kDaysPerWeek);
    QVariantList charts;
    for (const Habilidades skill : kSkills) {
        charts.append(skillChart(skill, scoresFrom(firstDay, dadosTreino.skill(skill)), firstDay, "dd-MM"));
    }
    return charts;
}

}  // namespace

void TelaTreinamentoCompleto::show() {
    results = resultsOfToday();
    slotsCompletos = historyOfSkills();
    firstRun = FirstRun::running() != nullptr;
    service<Audio>().playEffect("daily/sound/complete");
    // The view is built once `shown` is set, so this comes after the lists are filled.
    TrainingScreen::show();
}

void TelaTreinamentoCompleto::NextScreen() {
    // Set before either branch, so a second tap can neither end the first run twice nor show
    // `nextScreen` again.
    if (std::exchange(left_, true)) return;
    if (FirstRun* flow = FirstRun::running()) {
        flow->EncerraOnBoarding();
    } else if (nextScreen) {
        shown = false;
        nextScreen->show();
    }
}

}  // namespace solvira
