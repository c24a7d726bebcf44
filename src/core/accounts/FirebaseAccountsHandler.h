#pragma once

#include <QPointer>
#include <QStringList>
#include <optional>

#include "cloud/CloudUser.h"
#include "core/accounts/SocialNetwork.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace solvira {

class CloudAuth;
class Flowchart;
struct CloudError;

/// The outcome of a sign-in or sign-out, for the player.
struct SignInFeedbackMessage {
    QString message;
    bool success = false;

    /// Sets "successVar" or "errorVar" of the flowchart and sends it "Success" or "Error". Null shows nothing.
    void showIn(Flowchart* flowchart) const;
};

/// Starts the cloud services, reloads the player's data when the account changes, and signs in and out of the social
/// networks (FirebaseAccountsSignIn.cpp).
class FirebaseAccountsHandler : public Component {
public:
    /// The live handler; the first call makes it.
    static FirebaseAccountsHandler& instance();

    /// Raised once per run, when start-up has finished. Who comes later asks `isInitialized`.
    static inline StaticEvent<> OnFirebaseInit;
    /// A sign-in attempt has started. `OnLoginEnds` always follows.
    static inline StaticEvent<> OnLoginStarts;
    /// A sign-in attempt has ended, whatever its outcome. The data and the scene are reloaded next.
    static inline StaticEvent<> OnLoginEnds;
    /// The save has been asked to load; whatever else belongs to the account loads now.
    static inline StaticEvent<> OnLoadData;

    static CloudAuth& auth();
    /// The signed-in account, or null. Do not keep the pointer.
    static const CloudUser* user();
    /// Whether the player is signed in with that network.
    static bool CheckAccountStatus(SOCIAL_NETWORK network);
    /// The account's entry for that network, or null.
    static const ProviderInfo* GetUserInfo(SOCIAL_NETWORK network);
    /// The provider ids of the account, in order.
    static QStringList returnAllConnnectedNetworks();
    /// How many of the three social networks the account has.
    static int loggedAccountsCount();

    bool isInitialized() const { return initialized_; }
    bool isAuthenticating() const { return authenticating_; }

    /// Loads the save, then raises `OnLoadData`.
    void loadData();

    /// Signs out of the network when signed in with it, and in otherwise. Ignored during another attempt.
    void toggle(SOCIAL_NETWORK network);
    /// Signs out; with two or more networks linked, only takes this one off the account.
    void logout(SOCIAL_NETWORK network);
    /// Signs out of the account once its save has reached its cloud copy, or the cloud has not answered for a while;
    /// then calls `afterwards`, if given.
    void signOut(std::function<void()> afterwards = {});
    /// Signs in with Apple's own credential, bound to this run's nonce.
    void appleOniOSLogin();
    /// Ends an attempt: holds the message, if any, for the reloaded scene and raises `OnLoginEnds`.
    void endLogin(std::optional<SignInFeedbackMessage> feedback = {});

    /// Where messages are shown. One that finds no running flowchart waits for the next.
    void setFlowchart(Flowchart* flowchart);

protected:
    void onAwake() override;
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;
    bool needsFrames() const override { return message_.has_value(); }

private:
    Routine initializeFirebaseAsync();
    Routine signOutAfterBackUp(std::function<void()> afterwards);
    void AuthStateChanged();
    void noteAccount();
    void logProviders(const QString& source) const;

    bool startLogin();
    void callFacebookLogin();
    void GoogleAuthenticate();
    void appleSignIn(bool allowLinking);
    void appleProviderSignIn(const Credential& credential, bool linking);
    void endWithoutApple(const CloudError& error);
    void AppleCredentialHandler(const Credential& credential);
    void firebaseLogin(SOCIAL_NETWORK network, const Credential& credential);
    void credentialSignIn(SOCIAL_NETWORK network, const Credential& credential);

    static inline Static<QPointer<FirebaseAccountsHandler>> instance_;

    QPointer<Flowchart> flowchart_;
    std::optional<SignInFeedbackMessage> message_;
    /// The scene, reloaded after the sign-in, whose account panel is to show `message_`.
    QString messageScene_;
    QString rawNonce_;
    QString userId_;
    bool initialized_ = false;
    bool authenticating_ = false;
};

}  // namespace solvira
