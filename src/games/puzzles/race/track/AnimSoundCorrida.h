#pragma once

#include <QStringList>

#include "engine/Component.h"

namespace solvira {

/// The runner's footfall, a little higher or lower each time.
class AnimSoundCorrida : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The same sound at several pitches, since effects play as they were recorded.
    STATE(QStringList, audioSource)

public:
    Q_INVOKABLE void animSound() const;
};

}  // namespace solvira
