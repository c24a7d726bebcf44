#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace solvira {

/// Lets the player choose one of their pictures; loadPicture() of Pictures.h reads and scales it.
class PicturePicker {
public:
    using Answer = std::function<void(const QString& path)>;

    virtual ~PicturePicker() = default;

    /// Answers later with the file's path, empty when cancelled; `answer` is dropped when `context` is gone by then.
    virtual void pick(const QString& title, QObject* context, Answer answer) = 0;
};

}  // namespace solvira
