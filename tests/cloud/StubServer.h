#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include "cloud/firebase/Http.h"

namespace solvira {

/// A web server on loopback that answers from a script, for what no emulator does or can be made to do.
class StubServer : public QTcpServer {
public:
    struct Request {
        /// The request line and the headers.
        QString head;
        QByteArray body;
    };

    StubServer();

    QString address() const { return QString("http://127.0.0.1:%1").arg(serverPort()); }

    /// Queues the answer to the next request whose first line holds `fragment`. Other requests are left waiting.
    void answer(const QString& fragment, int status, const QByteArray& body = "{}");
    QList<Request> requestsTo(const QString& fragment) const;

private:
    void serve(QTcpSocket& socket);

    QList<std::pair<QString, HttpResponse>> script_;
    QList<Request> requests_;
};

}  // namespace solvira
