#pragma once

#include "cloud/RemoteConfig.h"
#include "cloud/firebase/FirebaseConfig.h"

namespace solvira {

class Http;

/// Firebase Remote Config through the fetch call that client programs use.
class FirebaseRemoteConfig : public RemoteConfig {
public:
    FirebaseRemoteConfig(const FirebaseConfig& config, Http& http, QString cacheFile, QString installationId);

private:
    Task<Values> download() override;

    const FirebaseConfig& config_;
    Http& http_;
    QString installationId_;
};

}  // namespace solvira
