#pragma once

#include "core/menu/VersionUpdate.h"

namespace solvira {

/// The start menu. Once the save has loaded it sends a new player to the onboarding, shows a signed-in player the
/// loading panel, and anyone else the ways to sign in.
class CAMenu : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::VersionUpdate, versionUpdate)
    STATE(bool, socialContainer)
    STATE(bool, loadingContainer)
    STATE(bool, outOfDateContainer)

public:
    /// Goes on to the loading panel, signed in or not.
    Q_INVOKABLE void ContinueAsAnonymousUser();
    Q_INVOKABLE void AcceptPrivacyPolicy();
    /// Opens the privacy policy in the browser.
    Q_INVOKABLE static void OpenPrivacyLink();
    /// Puts the update notice away: an old version can still be played.
    Q_INVOKABLE void dismissUpdateNotice();

protected:
    void onEnable() override;
    void onFixedUpdate() override;
    /// The save and the sign-in state change only by events.
    bool needsFrames() const override { return false; }

private:
    void StartMenuFlow();
    void TriggerMenuFlow();
    void HandleMainMenuFlow();
    bool CheckAuthUser() const;
    void showPanelForUser();

    /// A sign-in attempt has ended, and the menu that the reload brings must decide again.
    static inline Static<bool> afterLogin_{false};

    bool loadedData_ = false;
    bool carregandoCena_ = false;
};

}  // namespace solvira
