/*
 * Gives the daily tests one running app and short access to its manager, saved record, preferences
 * and clock. What a test changes through these is the app's own state, not a copy.
 */
#pragma once

#include <QMap>

#include "cloud/Cloud.h"
#include "cloud/CloudAnalytics.h"
#include "core/analytics/EventsHandler.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Clock.h"
#include "platform/Preferences.h"
#include "support/AppTest.h"
#include "support/Training.h"
#include "training/daily/DesafioDiarioManager.h"

namespace solvira {

/// A running app, with shorthands for the daily program.
class DailyTest : public AppTest {
protected:
    using Parameters = QMap<QString, QString>;

    // Launching in the constructor lets a derived fixture's constructor already use the services,
    // as ChallengePanel does with the preferences.
    DailyTest() { launch(); }

    static DesafioDiarioManager& manager() { return DesafioDiarioManager::ensure(); }
    static TreinoDiarioData& record() { return DesafioDiarioManager::treinoDiarioData(); }
    static Preferences& preferences() { return service<Preferences>(); }
    // Keeps the time of day. Nothing here runs the day's logic, so a test that needs it calls it
    // afterwards.
    static void passDays(int days) { service<Clock>().set(service<Clock>().now().addDays(days)); }

    /// The parameters of each analytics event of this name so far.
    QList<Parameters> events(const QString& name) {
        constexpr double kQueueSeconds = 120;
        // Events pass through a queue before they count as sent, so reading earlier could miss the
        // newest. A timeout fails the test but still returns what was sent.
        EXPECT_TRUE(driver().waitUntil([] { return EventsHandler::instance().eventsQueue.empty(); }, kQueueSeconds));
        QList<Parameters> found;
        for (const AnalyticsEvent& event : service<Cloud>().analytics().sentEvents()) {
            if (event.name != name) continue;
            Parameters& parameters = found.emplace_back();
            for (const auto& [key, value] : event.params) parameters[key] = value;
        }
        return found;
    }
};

}  // namespace solvira
