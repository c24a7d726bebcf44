#pragma once

#include <QList>
#include <QString>

namespace solvira {

/// The ids of the ways to sign in.
namespace provider {
inline constexpr QLatin1String kPassword{"password"};
inline constexpr QLatin1String kFacebook{"facebook.com"};
inline constexpr QLatin1String kGoogle{"google.com"};
inline constexpr QLatin1String kApple{"apple.com"};
}  // namespace provider

/// One way in which an account signs in.
struct ProviderInfo {
    QString providerId;
    /// The player's id at that provider, such as the Facebook user id.
    QString userId;
    QString displayName;
    QString email;

    bool operator==(const ProviderInfo&) const = default;
};

/// An account of the authentication service.
struct CloudUser {
    QString uid;
    QString displayName;
    QString email;
    QString photoUrl;
    QList<ProviderInfo> providers;

    /// True when the account has no way left to sign in again.
    bool isAnonymous() const { return providers.isEmpty(); }

    /// The entry for `providerId`, or null.
    const ProviderInfo* findProvider(const QString& providerId) const {
        for (const ProviderInfo& info : providers) {
            if (info.providerId == providerId) return &info;
        }
        return nullptr;
    }

    bool operator==(const CloudUser&) const = default;
};

/// A social network's proof of who the player is. The tokens are secrets: never log them.
struct Credential {
    QString providerId;
    /// The player's id at the network.
    QString userId;
    QString idToken;
    QString accessToken;
    QString rawNonce;
    QString authorizationCode;
};

}  // namespace solvira
