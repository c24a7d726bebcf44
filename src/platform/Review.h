#pragma once

#include <QObject>
#include <functional>

namespace solvira {

/// The in-app review flow.
class Review {
public:
    virtual ~Review() = default;

    /// Runs the flow and calls `finished` whatever its outcome, unless `context` is gone by then.
    virtual void launch(QObject* context = nullptr, std::function<void()> finished = {}) = 0;
};

}  // namespace solvira
