#pragma once

#include <QStringList>

#include "engine/Component.h"

namespace solvira {

/// A scene's music and effect table, which it hands to MusicContinues when it opens.
class SceneSound : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, music)
    STATE(double, volume, 1)
    STATE(QStringList, effects)

public:
    /// Plays an entry of the effect table.
    Q_INVOKABLE void play(int soundId);

protected:
    void onAwake() override;
};

}  // namespace solvira
