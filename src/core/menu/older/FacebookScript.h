#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

/// The older Facebook button, which talks to the network and the authentication service itself.
class FacebookScript : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchart)
    /// The button's label.
    STATE(QString, textFB)

public:
    /// Raised when the button is ready, and after each of its logins.
    static inline StaticEvent<> OnFirebaseInit;

    /// Logs in to Facebook and signs in with it, or out of both.
    Q_INVOKABLE void facebookLogin();

protected:
    void onEnable() override;
    void onStart() override;
    void onDestroy() override { coverGame(false); }

private:
    Routine initializeFirebaseAsync();
    void callFacebookLogin();
    void AuthCallback();
    void AuthStateChanged();
    void loginFirebaseWithFacebook();
    void mudouIdioma();
    void coverGame(bool covered);
    void show(const QString& phraseKey, bool success);

    QString userId_;
    bool covered_ = false;
};

}  // namespace solvira
