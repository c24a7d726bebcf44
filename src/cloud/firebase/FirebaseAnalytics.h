#pragma once

#include <QObject>

#include "cloud/CloudAnalytics.h"
#include "cloud/firebase/FirebaseConfig.h"

namespace solvira {

class Http;

/// Google Analytics through the Measurement Protocol. Events that did not get through go along with the next one.
class FirebaseAnalytics : public QObject, public CloudAnalytics {
public:
    FirebaseAnalytics(const FirebaseConfig& config, Http& http, QString installationId);

private:
    void send(const AnalyticsEvent& event) override;
    void sendWaiting();

    const FirebaseConfig& config_;
    Http& http_;
    QString installationId_;
    QList<AnalyticsEvent> waiting_;
    bool sending_ = false;
};

}  // namespace solvira
