/*
 * Translates between the network enum, display names and the cloud's provider ids.
 */
#include "core/accounts/SocialNetwork.h"

#include "cloud/CloudUser.h"

namespace solvira {

using namespace SocialNetwork;

QString GetSocialName(SOCIAL_NETWORK network) {
    switch (network) {
        case FACEBOOK: return "Facebook";
        case APPLE: return "Apple";
        case GOOGLE: return "Google";
        default: return "None";
    }
}

QString GetNetworkProviderId(SOCIAL_NETWORK network) {
    switch (network) {
        case FACEBOOK: return provider::kFacebook;
        case APPLE: return provider::kApple;
        case GOOGLE: return provider::kGoogle;
        default: return "None";
    }
}

// Searches through GetNetworkProviderId, so both directions share one mapping. The comparison is
// exact and case-sensitive; a network added to the enum must also join this list, or its id comes
// back as ANONIMOUS.
SOCIAL_NETWORK GetNetworkByProviderId(const QString& providerId) {
    for (const SOCIAL_NETWORK network : {FACEBOOK, APPLE, GOOGLE}) {
        if (GetNetworkProviderId(network) == providerId) return network;
    }
    return ANONIMOUS;
}

}  // namespace solvira
