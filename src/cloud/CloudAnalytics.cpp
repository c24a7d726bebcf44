/*
 * Records each event in the run's list, then passes it to send.
 */
#include "cloud/CloudAnalytics.h"

namespace solvira {

void CloudAnalytics::logEvent(const AnalyticsEvent& event) {
    sent_.append(event);
    send(event);
}

}  // namespace solvira
