#pragma once

#include "cloud/Cloud.h"
#include "cloud/firebase/BrowserSignIn.h"
#include "cloud/firebase/FirebaseConfig.h"

namespace solvira {

class SessionStore;

/// The cloud services of a Firebase project, over their REST interfaces.
class FirebaseCloud : public Cloud {
public:
    FirebaseCloud(FirebaseConfig config, const QString& dataFolder, std::unique_ptr<SessionStore> sessionStore,
                  Browser browser);
    /// Gives requests under way, such as the save made while quitting, a few seconds to finish.
    ~FirebaseCloud() override;

    Task<Done> checkDependencies() override;
    void awaitNetwork() override;
    CloudAuth& auth() override;
    SocialSignIn& social() override;
    CloudDocuments& documents() override;
    CloudFiles& files() override;
    RealtimeDatabase& realtime() override;
    RemoteConfig& remoteConfig() override;
    CloudAnalytics& analytics() override;

private:
    struct Services;
    std::unique_ptr<Services> services_;
};

}  // namespace solvira
