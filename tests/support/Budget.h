#pragma once

#include <QtGlobal>
#include <ctime>

namespace solvira {

/// How many times longer the same work may take in a build without optimisation, such as the sanitizers' build, so
/// that a time limit of a test holds in every build and still catches work that grows out of bounds.
#ifdef NDEBUG
inline constexpr int kUnoptimisedFactor = 1;
#else
inline constexpr int kUnoptimisedFactor = 6;
#endif

/// The processor time that the calling thread has used, in milliseconds: its own work, which a busy machine does not
/// inflate as it does the time on the wall.
inline qint64 threadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1'000'000;
}

}  // namespace solvira
