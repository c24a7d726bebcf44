#pragma once

#include <QHash>
#include <QString>
#include <chrono>

namespace solvira {

/// This game's registration with one social network.
struct OAuthClient {
    QString clientId;
    /// Only Google asks installed programs for one, and does not regard it as confidential.
    QString clientSecret;
    QString authorizeAddress;
    QString tokenAddress;
    /// For a network that refuses loopback addresses: a page of the publisher's that forwards to `redirectPort`.
    QString redirectAddress;
};

/// Which Firebase project to use and where to find it. docs/firebase.md explains the settings behind the fields.
struct FirebaseConfig {
    QString project;
    QString apiKey;
    QString appId;
    QString bucket;
    QString analyticsSecret;

    // Base addresses, without a trailing slash.
    QString authAddress;
    QString tokenAddress;
    QString firestoreAddress;
    QString storageAddress;
    QString databaseAddress;
    QString remoteConfigAddress;
    QString analyticsAddress;

    /// By provider id.
    QHash<QString, OAuthClient> oauthClients;
    /// Where the browser returns to on this computer; 0 takes any free port.
    quint16 redirectPort = 0;

    std::chrono::milliseconds pollInterval{10'000};
    std::chrono::milliseconds timeLimit{15'000};
};

}  // namespace solvira
