/*
 * Prepares the mood report for the seven days ending today. Enabling it shows the reading note,
 * marks the share button's static fields for this report, opens menu 0 and sends the event. The
 * days are rebuilt each time menu 0 is chosen, so new answers appear then.
 */
#include "training/reports/RelatorioSaude.h"

#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "core/share/ShareButton.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "training/daily/DailyRules.h"
#include "training/mood/Moods.h"

namespace solvira {

void RelatorioSaude::onEnable() {
    if (GeneralGameManager::instance().inited()) logInfo("Initialize");
    MostraInfos();
    *ShareButton::gameID = "Humor";
    *ShareButton::fase = "Relatorio";
    trocarMenu(0);
    EventsHandler::instance().newEvent("Humor_START_relatorio");
}

void RelatorioSaude::trocarMenu(int dropboxValue) {
    menu = dropboxValue;
    if (dropboxValue == 0) mostrarRelatorioHumor();
}

void RelatorioSaude::mostrarRelatorioHumor() {
    QVariantList days;
    bool answered = false;
    // Counts down from 6 to 0, so the oldest day comes first and today last.
    for (int daysAgo = kDaysPerWeek - 1; daysAgo >= 0; --daysAgo) {
        const QDate day = service<Clock>().today().addDays(-daysAgo);
        const std::optional<int> mood = moodOn(playerSave().humor, day);
        answered = answered || mood.has_value();
        QVariantMap campo = moodLook(mood.value_or(0));
        campo["textoData"] = day.toString("dd/MM");
        // An unanswered day borrows the look of mood 0, so its phrase is blanked to keep it from
        // reading as an answer.
        if (!mood) campo["phrase"] = QString();
        days.append(campo);
    }
    campos = days;
    hasAnswers = answered;
}

}  // namespace solvira
