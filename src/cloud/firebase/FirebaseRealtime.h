/*
 * Declares the node-level half of the realtime database: the base class calls the two private
 * overrides, which share one address builder and one PlayerRequests object that signs requests
 * with the player's ID token.
 */
#pragma once

#include "cloud/RealtimeDatabase.h"
#include "cloud/firebase/FirebaseConfig.h"
#include "cloud/firebase/PlayerRequests.h"

namespace solvira {

/// The Firebase Realtime Database over its REST interface.
class FirebaseRealtime : public RealtimeDatabase {
public:
    FirebaseRealtime(const FirebaseConfig& config, Http& http, FirebaseAuth& auth);

private:
    Task<RealtimeValue> readNode(const QString& path) override;
    Task<Done> writeNode(const QString& path, const RealtimeValue& value) override;

    QUrl urlOf(const QString& path) const;

    QString address_;
    PlayerRequests requests_;
};

}  // namespace solvira
