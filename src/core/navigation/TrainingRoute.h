#pragma once

#include <QString>
#include <vector>

namespace solvira {

/// What the scene buttons need of the daily challenge. src/app provides it; without it nothing is in training.
class TrainingRoute {
public:
    struct Entry {
        QString sceneToGo;  ///< The game's description scene.
        QString gameSceneToGo;
    };

    virtual ~TrainingRoute() = default;

    /// The day's challenges whose `training` flag is set, in the order of the day's set.
    virtual std::vector<Entry> inTraining() const = 0;
    /// Makes the hub open on its training panel.
    virtual void VoltarTelaTreinos() = 0;
};

}  // namespace solvira
