#include "core/save/WriteBehind.h"

#include <QMetaObject>

#include "core/save/FileEncryption.h"
#include "engine/FrameLoop.h"

namespace solvira {

WriteBehind::WriteBehind() {
    // A write that is done changes nothing on the screen.
    restThroughCallsTo(deliveries_);
}

WriteBehind::~WriteBehind() {
    if (thread_.joinable()) thread_.join();
}

void WriteBehind::write(const QString& path, Text text, const QString& passPhrase, QObject* receiver, Written written) {
    std::optional<Job> replaced;
    std::unique_lock lock(mutex_);
    replaced = std::exchange(waiting_, Job{path, std::move(text), passPhrase, receiver, std::move(written)});
    if (running_) return;
    running_ = true;
    lock.unlock();
    // The last thread has seen that nothing waits, and ends or has ended.
    if (thread_.joinable()) thread_.join();
    thread_ = std::thread([this] { run(); });
}

void WriteBehind::finish() {
    // The thread goes on while anything waits, and only this thread queues.
    if (thread_.joinable()) thread_.join();
    deliver();
}

bool WriteBehind::busy() const {
    const std::scoped_lock lock(mutex_);
    return running_;
}

void WriteBehind::run() {
    for (;;) {
        std::unique_lock lock(mutex_);
        if (!waiting_) {
            running_ = false;
            return;
        }
        Job job = std::move(*waiting_);
        waiting_.reset();
        lock.unlock();

        QString text = job.text();
        // What it was made from goes here, on this thread.
        job.text = nullptr;
        std::optional<QByteArray> contents = writeEnciphered(job.path, text, job.passPhrase);
        lock.lock();
        done_.push_back({std::move(job.receiver), std::move(job.written), std::move(contents), std::move(text)});
        lock.unlock();
        QMetaObject::invokeMethod(
            &deliveries_, [this] { deliver(); }, Qt::QueuedConnection);
    }
}

void WriteBehind::deliver() {
    std::vector<Outcome> outcomes;
    {
        const std::scoped_lock lock(mutex_);
        outcomes.swap(done_);
    }
    for (Outcome& outcome : outcomes) {
        if (outcome.receiver && outcome.written) outcome.written(outcome.contents, outcome.text);
    }
}

}  // namespace solvira
