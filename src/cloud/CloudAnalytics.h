#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace solvira {

struct AnalyticsEvent {
    QString name;
    /// Keys and the text form of their values, in order.
    QList<std::pair<QString, QString>> params;
};

/// The analytics service.
class CloudAnalytics {
public:
    /// The service's standard names for a screen view.
    static constexpr QLatin1String kEventScreenView{"screen_view"};
    static constexpr QLatin1String kParameterScreenName{"screen_name"};
    static constexpr QLatin1String kParameterScreenClass{"screen_class"};

    virtual ~CloudAnalytics() = default;

    /// Hands the event to the service, which gives no receipt.
    void logEvent(const AnalyticsEvent& event);

    /// The events of this run, oldest first.
    const QList<AnalyticsEvent>& sentEvents() const { return sent_; }

protected:
    virtual void send(const AnalyticsEvent& event) = 0;

private:
    QList<AnalyticsEvent> sent_;
};

}  // namespace solvira
