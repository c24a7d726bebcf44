#pragma once

#include <QObject>
#include <QQmlEngine>

namespace solvira {

namespace SocialNetwork {
Q_NAMESPACE
QML_ELEMENT

/// The value names are part of picture and phrase names.
enum SOCIAL_NETWORK { FACEBOOK, APPLE, ANONIMOUS, GOOGLE };
Q_ENUM_NS(SOCIAL_NETWORK)
}  // namespace SocialNetwork

using SocialNetwork::SOCIAL_NETWORK;

/// "Facebook", "Apple", "Google" or "None".
QString GetSocialName(SOCIAL_NETWORK network);
/// "facebook.com", "apple.com", "google.com" or "None".
QString GetNetworkProviderId(SOCIAL_NETWORK network);
/// ANONIMOUS for any id but those three.
SOCIAL_NETWORK GetNetworkByProviderId(const QString& providerId);

}  // namespace solvira
