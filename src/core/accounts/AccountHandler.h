#pragma once

#include "cloud/CloudError.h"
#include "engine/Component.h"
#include "engine/flowchart/Flowchart.h"

namespace solvira {

struct CloudUser;
template <class T>
class Result;

/// The e-mail account screen: sign-up, sign-in and sign-out, with the outcome shown through a flowchart.
class AccountHandler : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::Flowchart, flowchart)
    /// Set it outside the start menu, where the scene must be loaded again to show the account's progress.
    STATE(bool, reloadsScene)

    // What the screen shows: one of the two forms, or the buttons.
    STATE(bool, emailLogin)
    STATE(bool, createEmail)
    STATE(bool, menuButtons, true)
    /// The phrase of the e-mail button.
    STATE(QString, textLoginEmailBtn, "Conta/EntrarEmail")
    /// The signed-in account's address or name; empty without one.
    STATE(QString, accountName)
    /// The player is signed in, but not by e-mail.
    STATE(bool, signedInElsewhere)
    /// A request is under way.
    STATE(bool, busy)

public:
    /// The player's text for a refusal of the authentication service.
    static QString GetErrorMessage(AuthError errorCode);

    Q_INVOKABLE void setTypedEmail(const QString& typed) { newEmail_ = typed.trimmed(); }
    Q_INVOKABLE void setTypedPassword(const QString& typed) { newPassword_ = typed; }
    Q_INVOKABLE void setConfirmPassowrd(const QString& typed) { confirmPassword_ = typed; }

    Q_INVOKABLE void createNewUser();
    Q_INVOKABLE void login();
    Q_INVOKABLE void logout();
    /// Shows the sign-in form, or signs out when a user is signed in.
    Q_INVOKABLE void showEmailLogin();
    Q_INVOKABLE void showCreateEmail();
    Q_INVOKABLE void showMenu();

protected:
    /// Before the screen's bindings first read the account: a layout that is still being built can miss a change.
    void classBegin() override {
        Component::classBegin();
        showAccount();
    }
    void onEnable() override { showAccount(); }
    void onUpdate(double) override { showAccount(); }
    /// The account changes only by events.
    bool needsFrames() const override { return false; }

private:
    void showAccount();
    bool succeeded(const QString& request, const Result<CloudUser>& result);
    void showError(const QString& text);

    QString newEmail_;
    QString newPassword_;
    QString confirmPassword_;
};

}  // namespace solvira
