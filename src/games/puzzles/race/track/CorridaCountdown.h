#pragma once

#include "engine/Component.h"

namespace solvira {

/// "3, 2, 1, JÁ" before a lap.
class CorridaCountdown : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Empty while no countdown shows.
    STATE(QString, textCount)

public:
    /// From the "3" to the "JÁ".
    static constexpr int kSeconds = 3;

    void play();
    void changeText(const QString& text);
    void desactiveObject() { textCount = QString(); }

private:
    Routine countDown();
};

}  // namespace solvira
