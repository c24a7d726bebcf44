#pragma once

#include "engine/App.h"
#include "engine/Component.h"

namespace solvira {

/// Compares the running app with the latest published version, once per run, and holds the update notice.
class VersionUpdate : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The update notice is shown.
    STATE(bool, warningObj)

public:
    /// Whether `app` is at least `latest`, over the parts that `latest` has. An unreadable version counts as up to
    /// date.
    static bool IsUpdated(const QString& app, const QString& latest);

    bool isUpdateNeeded() const { return *updateNeeded_; }
    /// Shows the notice when an update is needed.
    void ShowUpdateWarningMessage() { warningObj = isUpdateNeeded(); }
    /// Opens the app's store page.
    Q_INVOKABLE void TaskOnClick();

protected:
    void onStart() override;

private:
    Routine InitVersionCheck();
    void compareWith(const QString& latest);

    // The start menu is loaded again after every sign-in attempt, so the answer outlives this component.
    static inline Static<bool> checked_{false};
    static inline Static<int> reads_{0};
    static inline Static<bool> updateNeeded_{false};
};

}  // namespace solvira
