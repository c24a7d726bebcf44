#pragma once

#include <list>

#include "cloud/Cloud.h"
#include "cloud/CloudDocuments.h"
#include "cloud/CloudFiles.h"
#include "cloud/CloudTesting.h"
#include "cloud/RealtimeDatabase.h"
#include "cloud/firebase/Http.h"
#include "support/EachCloudTest.h"

namespace solvira {

/// Somebody's copy of the game, as far as the cloud knows it.
struct Player {
    QString name;
    QString code;
    QString session;
    std::unique_ptr<Cloud> cloud;

    CloudAuth& auth() const { return cloud->auth(); }
    CloudDocuments& documents() const { return cloud->documents(); }
    QString uid() const { return auth().currentUser() ? auth().currentUser()->uid : QString(); }

    QString profile() const { return "user-details/" + uid(); }
    QString friends() const { return profile() + "/friends"; }
    QString inbox() const { return "friend-message/" + uid() + "/messages"; }
    QString flags() const { return "notifications/" + uid(); }
    QString saveFile() const { return "general/" + uid() + "/savegame.json"; }
    QString treeNode() const { return "savegame/" + uid(); }
};

/// What every cloud must do, seen through the interfaces alone.
class CloudContract : public AwaitingTasks<EachCloudTest> {
protected:
    CloudContract() { launch(); }

    /// A fresh install on which nobody has signed in.
    Player& install(const QString& name);
    Player& signUp(const QString& name);
    void restart(Player& player);
    /// Goes through a social network's sign-in as the person called `name`.
    Credential credentialOf(Player& player, const QString& providerId, const QString& name);

private:
    std::list<Player> players_;
    QString inBrowser_;
    QNetworkAccessManager browser_;
};

}  // namespace solvira
