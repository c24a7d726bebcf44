#pragma once

#include "engine/Component.h"

namespace solvira {

/// What the player is shown during a social sign-in: the embedded cloud's own form, the wait for the browser, or the
/// news that a network is not set up.
class SocialSignInPrompt : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The network's name, such as "Google".
    STATE(QString, network)
    STATE(bool, askingLocally)
    STATE(bool, waitingForBrowser)
    STATE(bool, unavailable)
    /// The form makes a new login instead of checking one.
    STATE(bool, creating)
    // Phrase keys; empty when there is nothing to complain of.
    STATE(QString, emailProblem)
    STATE(QString, passwordProblem)

public:
    using Component::Component;

    Q_INVOKABLE void submit(const QString& email, const QString& password);
    Q_INVOKABLE void switchMode();
    Q_INVOKABLE void clearProblems();
    Q_INVOKABLE void dismiss();

protected:
    void onEnable() override;

private:
    void followAttempt();
    void reportUnavailable(QString providerId);
};

}  // namespace solvira
