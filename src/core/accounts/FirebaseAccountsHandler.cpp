/*
 * Keeps the one object that follows the signed-in account across scenes and ties it to the game's
 * save. At the start it checks the cloud's dependencies and announces that it is ready; afterwards
 * each change of the authentication state updates the noted account and loads the save again.
 * Signing out waits for a backup first. A sign-in message is held until the reloaded scene can
 * show it.
 */
#include "core/accounts/FirebaseAccountsHandler.h"

#include "cloud/Cloud.h"
#include "cloud/CloudAuth.h"
#include "cloud/LocalServices.h"
#include "core/accounts/Support.h"
#include "core/save/GeneralGameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/stage/Scenes.h"

namespace solvira {

namespace {
constexpr int kNonceLength = 32;
/// How long a sign-out waits for the save's upload before it goes ahead.
constexpr double kBackUpLimit = 10;
}  // namespace

void SignInFeedbackMessage::showIn(Flowchart* flowchart) const {
    if (!flowchart) return;
    // The variable is set before the message is sent, because the blocks that the message starts
    // may read it.
    flowchart->setVariable(success ? "successVar" : "errorVar", message);
    flowchart->send(success ? "Success" : "Error");
}

FirebaseAccountsHandler& FirebaseAccountsHandler::instance() {
    // onAwake() stores the new component in instance_, which the next line relies on.
    if (!*instance_) world().addPersistent<FirebaseAccountsHandler>();
    return **instance_;
}

CloudAuth& FirebaseAccountsHandler::auth() {
    return service<Cloud>().auth();
}

const CloudUser* FirebaseAccountsHandler::user() {
    return auth().currentUser();
}

bool FirebaseAccountsHandler::CheckAccountStatus(SOCIAL_NETWORK network) {
    return GetUserInfo(network) != nullptr;
}

const ProviderInfo* FirebaseAccountsHandler::GetUserInfo(SOCIAL_NETWORK network) {
    return user() ? user()->findProvider(GetNetworkProviderId(network)) : nullptr;
}

QStringList FirebaseAccountsHandler::returnAllConnnectedNetworks() {
    QStringList ids;
    if (!user()) return ids;
    for (const ProviderInfo& info : user()->providers) ids << info.providerId;
    return ids;
}

int FirebaseAccountsHandler::loggedAccountsCount() {
    // Providers that are not social networks map to ANONIMOUS and are not counted, so a player
    // with only an e-mail sign-in has a count of 0.
    const auto isSocial = [](const QString& id) { return GetNetworkByProviderId(id) != SocialNetwork::ANONIMOUS; };
    return static_cast<int>(std::ranges::count_if(returnAllConnnectedNetworks(), isSocial));
}

void FirebaseAccountsHandler::onAwake() {
    // A second instance removes itself and leaves the first one in place.
    if (*instance_) return destroy();
    *instance_ = this;
    rawNonce_ = Ruvo::Support::GenerateRandomString(kNonceLength);
}

void FirebaseAccountsHandler::onEnable() {
    listen(auth().stateChanged, &FirebaseAccountsHandler::AuthStateChanged);
}

void FirebaseAccountsHandler::onStart() {
    startRoutine(initializeFirebaseAsync());
}

Routine FirebaseAccountsHandler::initializeFirebaseAsync() {
    const Task<Done> check = service<Cloud>().checkDependencies();
    co_await nextFrame();
    co_await until([&] { return check.isDone(); });
    // A failed check is only logged: the account is still noted, and listeners still hear that
    // loading and initialization are done.
    if (check.result().ok()) {
        service<Cloud>().crashReporting().start();
    } else {
        logError("Could not resolve all Firebase dependencies: " + check.result().error().message);
    }
    noteAccount();
    // The save itself began loading when its manager was made.
    OnLoadData();
    // Set before the signal, so that its listeners already find the handler initialized.
    initialized_ = true;
    OnFirebaseInit();
}

void FirebaseAccountsHandler::signOut(std::function<void()> afterwards) {
    startRoutine(signOutAfterBackUp(std::move(afterwards)));
}

Routine FirebaseAccountsHandler::signOutAfterBackUp(std::function<void()> afterwards) {
    const Task<Done> backUp = GeneralGameManager::instance().backUpBeforeSignOut();
    const Time& time = service<Time>();
    const double end = time.realNow() + kBackUpLimit;
    // Real time is used for the limit: a sign-out begun at 100 goes ahead at 110 at the latest.
    // Signing out earlier would take away the account in whose name the save is being uploaded.
    co_await until([&] { return backUp.isDone() || time.realNow() >= end; });
    if (!backUp.isDone()) logWarning("The save had not reached the cloud when the player signed out.");
    auth().signOut();
    if (afterwards) afterwards();
}

void FirebaseAccountsHandler::loadData() {
    GeneralGameManager::instance().loadData();
    OnLoadData();
}

void FirebaseAccountsHandler::AuthStateChanged() {
    // The account is noted before loading, so that names left by the previous player are gone and
    // the Facebook ID is up to date when listeners of OnLoadData run.
    noteAccount();
    // Nobody may go on with the previous account's data while this one's is on its way.
    GeneralGameManager::instance().loadedData = false;
    loadData();
    logProviders("AuthStateChanged");
}

void FirebaseAccountsHandler::noteAccount() {
    const QString userId = user() ? user()->uid : QString();
    // exchange() stores the new ID and returns the old one. The names are cleared only if the two
    // differ, so linking another provider to the same account keeps them.
    if (std::exchange(userId_, userId) != userId) {
        GeneralGameManager::PlayerName->clear();
        GeneralGameManager::PlayerCode->clear();
    }
    const ProviderInfo* facebook = GetUserInfo(SocialNetwork::FACEBOOK);
    GeneralGameManager::instance().fbID = facebook ? facebook->userId : QString();
}

void FirebaseAccountsHandler::logProviders(const QString& source) const {
    logInfo(source + " - Account has changed. Current providers: " + returnAllConnnectedNetworks().join(','));
}

void FirebaseAccountsHandler::setFlowchart(Flowchart* flowchart) {
    flowchart_ = flowchart;
}

void FirebaseAccountsHandler::onLateUpdate() {
    // The reload that follows a sign-in would wipe a message shown before it.
    if (!message_ || GeneralGameManager::instance().isReloadingScene()) return;
    // Only the scene reloaded after the sign-in shows it: a later one would show it out of place.
    if (scenes().activeName() != messageScene_) return message_.reset();
    // Until a flowchart is running the message stays for a later frame. It is taken out as it is
    // shown, so it appears only once.
    if (flowchart_ && flowchart_->isRunning()) std::exchange(message_, std::nullopt)->showIn(flowchart_);
}

}  // namespace solvira
