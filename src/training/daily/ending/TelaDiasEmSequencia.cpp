/*
 * Shows the week's completed days, then the streak number a second later. show derives the marks
 * from the saved calendar, stores their count in the preferences and, unless `mostrarSemDelay` is
 * set, holds back the latest mark.
 */
#include "training/daily/ending/TelaDiasEmSequencia.h"

#include "core/save/records/TreinoDiarioData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/Audio.h"
#include "platform/Preferences.h"
#include "training/daily/DailyRules.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {
namespace {

constexpr double kLatestDayDelay = 0.5;
constexpr double kNumberDelay = 1;

}  // namespace

void TelaDiasEmSequencia::show() {
    const std::vector<TreinoStruct>& calendar = DesafioDiarioManager::treinoDiarioData().treinoSalvo;
    if (calendar.empty()) logInfo("Não foi encontrado nenhum treino salvo");
    const QDate today = service<Clock>().today();
    const WeekMarks diasMostrar = completedDaysOfWeek(calendar, today);
    QList<bool> marks(diasMostrar.begin(), diasMostrar.end());
    service<Preferences>().setInt("dias_semana", static_cast<int>(marks.count(true)));

    const qsizetype latest = marks.lastIndexOf(true);
    if (latest >= 0 && !mostrarSemDelay) {
        // The lambda copies `marks` before the latest one is cleared below. Marks on days 0, 1 and
        // 3 thus appear as 0 and 1, and half a second later the full list adds 3.
        invokeAfter(kLatestDayDelay, [this, marks] {
            checksCompletados = marks;
            service<Audio>().playEffect("daily/sound/streak");
        });
        marks[latest] = false;
    }
    checksCompletados = marks;
    dias = weekdayIndex(today);
    // `dias` is read when this runs, so it has to be set beforehand.
    invokeAfter(kNumberDelay, [this, diasMostrar] { streak = streakInWeek(diasMostrar, dias); });
    TrainingScreen::show();
}

}  // namespace solvira
