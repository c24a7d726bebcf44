#pragma once

#include <variant>

#include "cloud/CloudError.h"

namespace solvira {

/// The value of a request that has nothing to return.
struct Done {};

/// The outcome of a cloud request: a value or an error.
template <class T>
class Result {
public:
    using Value = T;

    Result(T value) : outcome_(std::move(value)) {}
    Result(CloudError error) : outcome_(std::move(error)) {}

    bool ok() const { return outcome_.index() == 0; }
    bool failedWith(CloudError::Code code) const { return !ok() && error().code == code; }
    bool cancelled() const { return failedWith(CloudError::Code::Cancelled); }

    /// Only when `ok()`.
    const T& value() const { return std::get<T>(outcome_); }
    /// Only when not `ok()`.
    const CloudError& error() const { return std::get<CloudError>(outcome_); }

private:
    std::variant<T, CloudError> outcome_;
};

}  // namespace solvira
