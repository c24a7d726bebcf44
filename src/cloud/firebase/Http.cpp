/*
 * Carries the cloud services' HTTP traffic and turns what comes back into a response or a
 * CloudError. A request is built by one of the helpers, checked and sent by send(), and its reply
 * is sorted by outcomeOf(); fetch() adds requireOk(), which also turns bad statuses into errors. A
 * counter of open requests links send() to drain(), which can hold the caller until they have
 * ended.
 */
#include "cloud/firebase/Http.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QTimer>

#include "engine/App.h"
#include "engine/Reachability.h"

namespace solvira {
namespace {

using Code = CloudError::Code;

// Redirections are not followed, so a 3xx status gets here too and counts as Internal, as does any
// status below 500 without a case of its own.
Code codeOfStatus(int status) {
    switch (status) {
        case 400: return Code::InvalidArgument;
        case 401:
        case 403: return Code::PermissionDenied;
        case 404: return Code::NotFound;
        case 409: return Code::Conflict;
        case 429: return Code::Throttled;
        default: return status >= 500 ? Code::Unavailable : Code::Internal;
    }
}

// The status is 0 when no HTTP answer arrived. Qt also reports an error for a status such as 404,
// so from 300 on the status alone decides and the body is kept for HttpResponse::error(). A 200
// that broke off halfway fails the second test and becomes Unavailable.
Result<HttpResponse> outcomeOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A success that was cut short has both a status and an error.
    if (status >= 300 || (status > 0 && reply.error() == QNetworkReply::NoError)) {
        return HttpResponse{status, reply.isOpen() ? reply.readAll() : QByteArray()};
    }
    // The timer in send() ends a slow request with abort(), which Qt reports as this error.
    const bool timedOut = reply.error() == QNetworkReply::OperationCanceledError;
    const char* reason =
        timedOut ? "time limit" : QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    return CloudError(Code::Unavailable, QString("No answer from %1 (%2).").arg(reply.url().host(), reason));
}

}  // namespace

QByteArray encodeForm(const FormFields& fields) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields) {
        if (!value.isEmpty()) pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    }
    return pairs.join('&');
}

QHash<QString, QString> decodeForm(const QByteArray& form) {
    QHash<QString, QString> fields;
    for (QByteArray& pair : form.split('&')) {
        // Plus signs become spaces before the percent signs are decoded, so that an escaped plus
        // survives: "a+b%2Bc" gives "a b+c". Only the first '=' divides, so a value may contain
        // more of them. When a name is repeated, its last value wins.
        const qsizetype equals = pair.replace('+', ' ').indexOf('=');
        if (equals < 0) continue;
        fields[QUrl::fromPercentEncoding(pair.left(equals))] = QUrl::fromPercentEncoding(pair.mid(equals + 1));
    }
    return fields;
}

QUrl withQuery(const QString& address, const FormFields& query) {
    QUrl url(address);
    url.setQuery(QString::fromLatin1(encodeForm(query)));
    return url;
}

QString escapePath(const QString& path) {
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

bool isSafeAddress(const QUrl& url) {
    // A host name that is not an IP address makes a null QHostAddress, which is not loopback;
    // hence the separate test for "localhost".
    const bool isLoopback = url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback);
}

HttpRequest HttpRequest::postJson(QUrl url, const QJsonObject& json) {
    HttpRequest request("POST", std::move(url));
    request.body = QJsonDocument(json).toJson(QJsonDocument::Compact);
    request.contentType = "application/json";
    return request;
}

HttpRequest HttpRequest::postForm(QUrl url, const FormFields& fields) {
    HttpRequest request("POST", std::move(url));
    request.body = encodeForm(fields);
    request.contentType = "application/x-www-form-urlencoded";
    return request;
}

CloudError HttpResponse::error() const {
    // Only the status word is quoted: a server's own message may repeat parts of the request.
    const QJsonDocument answer = json();
    // The error object may sit in the first element of an array instead of at the top. If the body
    // is not JSON, the word stays empty and the status alone decides.
    const QJsonValue details = answer.isArray() ? answer[0]["error"] : answer["error"];
    const QString word = details["status"].toString();
    // This word can come with status 400, which would otherwise read as InvalidArgument; a failed
    // precondition has to be told apart as a Conflict.
    const Code code = word == "FAILED_PRECONDITION" ? Code::Conflict : codeOfStatus(status);
    return {code, QString("Http Code: %1 %2").arg(status).arg(word).trimmed()};
}

Result<HttpResponse> requireOk(const HttpResponse& response) {
    if (!response.ok()) return response.error();
    return response;
}

CloudError senselessAnswer(const QString& service) {
    return {Code::Internal, service + " gave an answer that makes no sense."};
}

Http::Http(std::chrono::milliseconds timeLimit) : reachability_(service<Reachability>()), timeLimit_(timeLimit) {
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // The reply deletes itself after finished(), so its body must be read inside that handler, as
    // outcomeOf() does.
    network_.setAutoDeleteReplies(true);
}

Task<HttpResponse> Http::send(const HttpRequest& request) {
    if (!isSafeAddress(request.url)) {
        return CloudError(Code::NotConfigured, "Refusing to talk to \"" + request.url.host() + "\" without HTTPS.");
    }
    if (!reachability_.isOnline()) return CloudError(Code::Unavailable, "The device is offline.");

    QNetworkRequest outgoing(request.url);
    if (!request.contentType.isEmpty()) outgoing.setRawHeader("Content-Type", request.contentType);
    if (!request.authorization.isEmpty()) outgoing.setRawHeader("Authorization", request.authorization);
    QNetworkReply* reply = network_.sendCustomRequest(outgoing, request.method, request.body);
    // With the reply as its context, the timer does nothing once the reply is deleted.
    QTimer::singleShot(timeLimit_, reply, &QNetworkReply::abort);

    const Task<HttpResponse> task;
    // Requests refused above never get here, so they are not counted. An aborted reply also emits
    // finished(), which brings the count down again.
    ++underWay_;
    connect(reply, &QNetworkReply::finished, this, [this, reply, task] {
        --underWay_;
        task.finish(outcomeOf(*reply));
    });
    return task;
}

Task<HttpResponse> Http::fetch(const HttpRequest& request) {
    return send(request).andThen(this, requireOk);
}

void Http::drain(std::chrono::milliseconds limit) {
    if (underWay_ == 0) return;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(limit);
    // WaitForMoreEvents sleeps until something happens. The running deadline timer is itself such
    // an event, so the loop wakes at the limit even when the network stays silent.
    while (underWay_ > 0 && deadline.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace solvira
