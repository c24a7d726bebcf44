#pragma once

#include <QHash>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

namespace solvira {

/// The little web server on this computer to which the browser brings a social network's answer.
class LoopbackReceiver : public QTcpServer {
public:
    using Fields = QHash<QString, QString>;
    /// Given the fields of a query or of a posted form; returns whether they were the awaited answer.
    using Handler = std::function<bool(const Fields&)>;

    /// `thanks` is what the browser shows once the answer has been taken.
    LoopbackReceiver(QString thanks, Handler handler);

private:
    void serve(QTcpSocket& socket);

    QString thanks_;
    Handler handler_;
};

}  // namespace solvira
