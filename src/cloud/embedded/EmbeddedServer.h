#pragma once

#include "cloud/Later.h"
#include "cloud/Task.h"
#include "cloud/embedded/CloudFaults.h"
#include "cloud/embedded/EmbeddedDatabase.h"

namespace solvira {

/// Plays the far side of the network for the embedded services.
class EmbeddedServer : public QObject {
public:
    explicit EmbeddedServer(QString databasePath) : database(std::move(databasePath)) {}

    /// Does `work` now, so that a save made while quitting still arrives, and answers later. `work` returns the value
    /// or throws a `CloudError`.
    template <class Work>
    auto serve(CloudRequest request, Work work) {
        using Value = std::invoke_result_t<Work>;
        const auto outcome = [&]() -> Result<Value> {
            try {
                admit(request);
                return work();
            } catch (const CloudError& error) {
                return error;
            }
        };
        const Task<Value> task;
        later(
            this, [task, result = outcome()] { task.finish(result); }, faults.delay);
        return task;
    }

    EmbeddedDatabase database;
    CloudFaults faults;

private:
    /// Throws when the device is offline or a fault is injected.
    void admit(CloudRequest request) const;
};

}  // namespace solvira
