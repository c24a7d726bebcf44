#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QUrl>
#include <chrono>

#include "cloud/Task.h"

namespace solvira {

class Reachability;

using FormFields = QList<std::pair<QString, QString>>;

/// "a=1&b=2", with every reserved character escaped; fields without a value are left out.
QByteArray encodeForm(const FormFields& fields);
QHash<QString, QString> decodeForm(const QByteArray& form);
/// `address` with `query` appended.
QUrl withQuery(const QString& address, const FormFields& query);
/// Escapes all of `path` but its slashes.
QString escapePath(const QString& path);
/// Secrets may be sent over HTTPS, or to this computer.
bool isSafeAddress(const QUrl& url);

struct HttpRequest {
    HttpRequest(QByteArray method, QUrl url) : method(std::move(method)), url(std::move(url)) {}
    static HttpRequest postJson(QUrl url, const QJsonObject& json);
    static HttpRequest postForm(QUrl url, const FormFields& fields);

    QByteArray method;
    QUrl url;
    QByteArray body;
    QByteArray contentType;
    QByteArray authorization;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;

    bool ok() const { return status / 100 == 2; }
    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    /// What a response that is not `ok()` means.
    CloudError error() const;
};

/// Sends requests without blocking. Each has a time limit, certificates are verified, redirections are not followed,
/// and no error names more of an address than its host, since queries hold tokens.
class Http : public QObject {
public:
    explicit Http(std::chrono::milliseconds timeLimit);

    /// Any answer is a success, whatever its status.
    Task<HttpResponse> send(const HttpRequest& request);
    /// An answer that is not `ok()` is a failure.
    Task<HttpResponse> fetch(const HttpRequest& request);

    /// Runs the event loop until no request is under way, for `limit` at most.
    void drain(std::chrono::milliseconds limit);

private:
    const Reachability& reachability_;
    std::chrono::milliseconds timeLimit_;
    int underWay_ = 0;
    QNetworkAccessManager network_;
};

/// The response itself when it is `ok()`, else its error.
Result<HttpResponse> requireOk(const HttpResponse& response);
/// For an answer that is not what the service documents.
CloudError senselessAnswer(const QString& service);

}  // namespace solvira
