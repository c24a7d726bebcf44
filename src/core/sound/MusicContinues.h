#pragma once

#include "core/sound/Sound_Handler.h"

namespace solvira {

/// Whether the music plays on from one scene into the other: among garden levels, market scenes, or menus.
bool associatedScenes(const QString& lastScene, const QString& nextScene);

/// The music and the effects bus, which outlive the scenes. Each scene hands over its own through SceneSound.
class MusicContinues : public Component {
public:
    /// Made on first use.
    static MusicContinues& instance();

    /// Takes a new scene's effect table and, unless the two scenes share their music, its music; empty is silence.
    void arrive(const QString& scene, const QString& music, double volume, const QStringList& effects);

    Sound_Handler* sfxHandler = nullptr;

protected:
    void onAwake() override;

private:
    QString currentScene;
};

}  // namespace solvira
