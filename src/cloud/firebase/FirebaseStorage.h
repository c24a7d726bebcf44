/*
 * Declares file access by path within one bucket; the address of the bucket's objects is worked
 * out once in the constructor, and the operations share one PlayerRequests object that adds the
 * player's ID token.
 */
#pragma once

#include "cloud/CloudFiles.h"
#include "cloud/firebase/FirebaseConfig.h"
#include "cloud/firebase/PlayerRequests.h"

namespace solvira {

/// Cloud Storage for Firebase over its REST interface.
class FirebaseStorage : public CloudFiles {
public:
    FirebaseStorage(const FirebaseConfig& config, Http& http, FirebaseAuth& auth);

    Task<Done> upload(const QString& path, const QByteArray& content) override;
    Task<QByteArray> download(const QString& path) override;
    Task<Done> remove(const QString& path) override;

private:
    QString addressOf(const QString& path) const;

    QString objectsAddress_;
    PlayerRequests requests_;
};

}  // namespace solvira
