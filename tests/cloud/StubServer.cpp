/*
 * Gathers each connection's bytes until a whole request is in, records it and answers with the
 * first script entry that fits. An entry is used up by its answer, so repeated requests need
 * repeated entries.
 */
#include "cloud/StubServer.h"

#include <QRegularExpression>
#include <algorithm>

namespace solvira {
namespace {

// Looks only at the request line, up to the first carriage return, so a fragment in a header does
// not match.
bool asksFor(const StubServer::Request& request, const QString& fragment) {
    return request.head.section(u'\r', 0, 0).contains(fragment);
}

}  // namespace

StubServer::StubServer() {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* socket = nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(*socket); });
    });
}

void StubServer::answer(const QString& fragment, int status, const QByteArray& body) {
    script_.append({fragment, {status, body}});
}

QList<StubServer::Request> StubServer::requestsTo(const QString& fragment) const {
    QList<Request> found = requests_;
    found.removeIf([&](const Request& request) { return !asksFor(request, fragment); });
    return found;
}

void StubServer::serve(QTcpSocket& socket) {
    // Peeking leaves a partial request in the socket for the next readyRead. Latin-1 maps one byte
    // to one character, so the body survives the round trip and its size counts bytes.
    const QString text = QString::fromLatin1(socket.peek(socket.bytesAvailable()));
    const Request request{text.section("\r\n\r\n", 0, 0), text.section("\r\n\r\n", 1).toLatin1()};
    // Without the header the capture is empty and the length 0.
    const int length = QRegularExpression(R"((?i)content-length: (\d+))").match(request.head).captured(1).toInt();
    if (!text.contains("\r\n\r\n") || request.body.size() < length) return;
    socket.readAll();
    requests_.append(request);

    const auto line = std::ranges::find_if(script_, [&](const auto& entry) { return asksFor(request, entry.first); });
    if (line == script_.end()) return;
    // Copied, because erasing the entry ends the life of what `line` points to.
    const HttpResponse response = line->second;
    script_.erase(line);
    socket.write("HTTP/1.1 " + QByteArray::number(response.status) +
                 " Stub\r\nConnection: close\r\nLocation: /moved\r\n" +
                 "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body);
    socket.disconnectFromHost();
}

}  // namespace solvira
