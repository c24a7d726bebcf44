#pragma once

#include "cloud/Task.h"

namespace solvira {

class Advertising;
class CloudAnalytics;
class CloudAuth;
class CloudDocuments;
class CloudFiles;
class CrashReporting;
class RealtimeDatabase;
class RemoteConfig;
class SocialSignIn;
struct PushMessaging;

/// The cloud services, reached through `service<Cloud>()`. Which cloud stands behind them is the settings' business.
class Cloud {
public:
    virtual ~Cloud();

    /// Fails when the cloud cannot be used at all, for instance when its database cannot be opened. Being offline is
    /// no such failure. The services may be called either way: their requests then fail.
    virtual Task<Done> checkDependencies() = 0;

    /// Blocks until the network has answered what is under way. Only for a driver whose clock outruns the network.
    virtual void awaitNetwork() {}

    virtual CloudAuth& auth() = 0;
    virtual SocialSignIn& social() = 0;
    virtual CloudDocuments& documents() = 0;
    virtual CloudFiles& files() = 0;
    virtual RealtimeDatabase& realtime() = 0;
    virtual RemoteConfig& remoteConfig() = 0;
    virtual CloudAnalytics& analytics() = 0;

    CrashReporting& crashReporting();
    PushMessaging& push();
    Advertising& advertising();

protected:
    Cloud();

private:
    struct Local;
    std::unique_ptr<Local> local_;
};

}  // namespace solvira
