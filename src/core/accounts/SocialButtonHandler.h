#pragma once

#include "core/accounts/SocialNetwork.h"
#include "engine/Component.h"

namespace solvira {

/// One social network's button: signs in with it, or out of it.
class SocialButtonHandler : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(solvira::SocialNetwork::SOCIAL_NETWORK, network)
    /// False once the button has removed itself: offline, for Apple, and for a network that the settings leave out.
    STATE(bool, present, true)
    STATE(QString, socialBackground)
    STATE(QString, socialLogo)
    /// The phrase of the sign-in or the sign-out text.
    STATE(QString, label)

public:
    Q_INVOKABLE void toggleStatus();

protected:
    void onAwake() override;
    void onUpdate(double) override { checkStatus(); }
    /// The sign-in state changes only by events.
    bool needsFrames() const override { return false; }

private:
    void BuildSocialLoginButton();
    void checkStatus();
    QString socialNetworkName() const;
};

}  // namespace solvira
