/*
 * Stores, fetches and deletes whole files in one storage bucket on the player's behalf. Each
 * operation checks the path first and returns the problem without making a request. An upload
 * names the object in the query, while the other two put it in the address.
 */
#include "cloud/firebase/FirebaseStorage.h"

#include "cloud/CloudPath.h"

namespace solvira {
namespace {

void authorizeStorage(HttpRequest& request, const QString& idToken) {
    request.authorization = "Firebase " + idToken.toLatin1();
}

}  // namespace

FirebaseStorage::FirebaseStorage(const FirebaseConfig& config, Http& http, FirebaseAuth& auth)
    : objectsAddress_(config.storageAddress + "/v0/b/" + escapePath(config.bucket) + "/o"),
      requests_(http, auth, authorizeStorage) {}

Task<Done> FirebaseStorage::upload(const QString& path, const QByteArray& content) {
    if (const auto problem = pathProblem(path, PathKind::File)) return *problem;
    HttpRequest request("POST", withQuery(objectsAddress_, {{"name", path}}));
    request.body = content;
    request.contentType = "application/octet-stream";
    return requests_.write(request);
}

Task<QByteArray> FirebaseStorage::download(const QString& path) {
    if (const auto problem = pathProblem(path, PathKind::File)) return *problem;
    // Without alt=media the service answers with the object's metadata instead of its content.
    return requests_.read({"GET", withQuery(addressOf(path), {{"alt", "media"}})})
        .andThen(&requests_, [](const HttpResponse& response) { return Result(response.body); });
}

Task<Done> FirebaseStorage::remove(const QString& path) {
    if (const auto problem = pathProblem(path, PathKind::File)) return *problem;
    return requests_.write({"DELETE", QUrl(addressOf(path))});
}

// An object's name has to be a single segment of the address, so its slashes are encoded too:
// "saves/1.dat" becomes "saves%2F1.dat".
QString FirebaseStorage::addressOf(const QString& path) const {
    return objectsAddress_ + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(path));
}

}  // namespace solvira
