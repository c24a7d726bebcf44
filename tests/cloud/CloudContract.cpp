/*
 * Sets up players for tests that run on more than one kind of cloud, and signs them in. install()
 * hands a new player to restart(), which builds a cloud around the player's own session text, and
 * signUp() adds an account. credentialOf() answers a social sign-in through the visit callback or
 * the embedded sheet.
 */
#include "cloud/CloudContract.h"

#include "app/cloud/CloudSetup.h"
#include "cloud/embedded/EmbeddedCloud.h"
#include "cloud/firebase/BrowserSignIn.h"
#include "platform/Settings.h"

namespace solvira {

Player& CloudContract::install(const QString& name) {
    // The list keeps its elements in place, which the returned reference and the cloud's reference
    // to session rely on.
    Player& player = players_.emplace_back(Player{name, name.toUpper() + uniqueDigits});
    restart(player);
    return player;
}

Player& CloudContract::signUp(const QString& name) {
    Player& player = install(name);
    valueOf(player.auth().createUser(emailOf(name), kPassword));
    return player;
}

void CloudContract::restart(Player& player) {
    const auto visit = [this](QUrl url) {
        url.setQuery(url.query(QUrl::FullyEncoded) + "&login_hint=" + inBrowser_);
        browser_.get(QNetworkRequest(url));
        return true;
    };
    player.cloud.reset();
    player.cloud = makeCloud(service<Settings>(), folder.path(), {}, std::make_unique<SessionInMemory>(player.session),
                             {visit, [] { return QString("Done"); }});
    valueOf(player.cloud->checkDependencies());
}

Credential CloudContract::credentialOf(Player& player, const QString& providerId, const QString& name) {
    using Login = EmbeddedSocialSignIn::Login;
    // Must be set before signIn(), because visit puts it into the address.
    inBrowser_ = emailOf(name);
    const Task<Credential> attempt = player.cloud->social().signIn(providerId);
    if (!onFirebase()) {
        EmbeddedSocialSignIn& sheet = EmbeddedCloud::of(*player.cloud).social();
        if (!outcome(sheet.submit(emailOf(name), kPassword, Login::Existing)).ok()) {
            valueOf(sheet.submit(emailOf(name), kPassword, Login::New));
        }
    }
    return valueOf(attempt);
}

}  // namespace solvira
