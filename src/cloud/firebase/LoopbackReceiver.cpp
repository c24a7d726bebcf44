/*
 * Receives a browser's answer over a local TCP connection and replies with a small page. Data may
 * arrive in pieces: serve() looks at the buffer on each readyRead until formOf() finds a complete
 * request, then passes the decoded fields to the handler, whose verdict picks the page, and closes
 * the connection.
 */
#include "cloud/firebase/LoopbackReceiver.h"

#include <QRegularExpression>
#include <QTcpSocket>

#include "cloud/firebase/Http.h"

namespace solvira {
namespace {

constexpr int kLongestRequest = 64 * 1024;

/// The form that a request carries; nothing while the request is incomplete.
std::optional<QByteArray> formOf(const QByteArray& request) {
    static const QRegularExpression kLength(R"(\r\ncontent-length: *(\d+))", QRegularExpression::CaseInsensitiveOption);
    constexpr QByteArrayView kBlankLine = "\r\n\r\n";
    const qsizetype headEnd = request.indexOf(kBlankLine);
    if (headEnd < 0) return std::nullopt;
    const QString head = QString::fromLatin1(request.left(headEnd));
    const QByteArray body = request.mid(headEnd + kBlankLine.size());
    // Without a Content-Length header the capture is empty and reads as 0, so a GET is complete as
    // soon as its blank line is in.
    if (body.size() < kLength.match(head).captured(1).toInt()) return std::nullopt;
    // A GET carries its fields in the address: "GET /x?a=1&b=2 HTTP/1.1" yields "a=1&b=2".
    return head.startsWith("POST ") ? body : head.section(u' ', 1, 1).section(u'?', 1).toLatin1();
}

QByteArray page(const QByteArray& status, const QString& text) {
    const QByteArray html =
        "<!doctype html><meta charset=utf-8><title>Solvira</title>"
        "<body style='background:#FFF8EC;color:#050D4F;font:2em sans-serif;margin:3em'>" +
        text.toHtmlEscaped().toUtf8();
    return "HTTP/1.1 " + status + "\r\nContent-Type: text/html\r\nCache-Control: no-store\r\nConnection: close\r\n" +
           "Content-Length: " + QByteArray::number(html.size()) + "\r\n\r\n" + html;
}

}  // namespace

LoopbackReceiver::LoopbackReceiver(QString thanks, Handler handler)
    : thanks_(std::move(thanks)), handler_(std::move(handler)) {
    connect(this, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = nextPendingConnection()) {
            socket->setReadBufferSize(kLongestRequest);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(*socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void LoopbackReceiver::serve(QTcpSocket& socket) {
    // Peeking leaves the bytes in the buffer, so the next call sees the request from its start
    // again.
    const auto form = formOf(socket.peek(kLongestRequest));
    if (!form) return;
    socket.readAll();
    socket.write(handler_(decodeForm(*form)) ? page("200 OK", thanks_) : page("400 Bad Request", {}));
    socket.flush();
    socket.disconnectFromHost();
}

}  // namespace solvira
