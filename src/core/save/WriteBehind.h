#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace solvira {

/// Makes texts, enciphers them and writes them to one file on a thread of its own, so that a frame waits neither for
/// the text nor the cipher nor the disk. Writes go one at a time, in the order given; a text given while another still
/// waits replaces it, so the file always ends with the latest. No thread is kept while nothing waits.
class WriteBehind {
public:
    /// Makes the text, on the writer's thread: it must read nothing that another thread may change.
    using Text = std::function<QString()>;
    /// Called on the thread that queued the write, with the file's new contents, or nothing when the write failed
    /// (the reason is logged, and the old file stays), and the text.
    using Written = std::function<void(const std::optional<QByteArray>& contents, const QString& text)>;

    WriteBehind();
    /// Finishes the writes queued, without calling their `Written`.
    ~WriteBehind();
    Q_DISABLE_COPY_MOVE(WriteBehind)

    /// Queues a text, to be made, enciphered with `passPhrase` and to replace the file at `path`. `written` is called
    /// from the event loop once it is done, while `receiver` lives, unless a later text replaced this one first; the
    /// call wakes no resting world, so what it changes on the screen must ask for frames.
    void write(const QString& path, Text text, const QString& passPhrase, QObject* receiver, Written written);
    /// Waits for every write queued, then calls their `Written`: the file holds the latest text after it.
    void finish();
    /// True while a write is queued or being done.
    bool busy() const;

private:
    struct Job {
        QString path;
        Text text;
        QString passPhrase;
        QPointer<QObject> receiver;
        Written written;
    };
    struct Outcome {
        QPointer<QObject> receiver;
        Written written;
        std::optional<QByteArray> contents;
        QString text;
    };

    void run();
    void deliver();

    mutable std::mutex mutex_;
    std::optional<Job> waiting_;
    std::vector<Outcome> done_;
    bool running_ = false;
    std::thread thread_;
    /// Lives on the queuing thread, where the outcomes are delivered.
    QObject deliveries_;
};

}  // namespace solvira
