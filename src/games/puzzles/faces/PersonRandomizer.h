#pragma once

#include <QColor>

#include "games/puzzles/faces/RostosGameManager.h"

namespace solvira {

/// Draws the round's person, and then the emotion on the face.
class PersonRandomizer : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::RostosGameManager, manager)
    STATE(QString, faceSprite)
    STATE(QString, hairSprite)
    STATE(double, shoulderWidth)
    STATE(QColor, shirtColor)
    STATE(QString, eyesSprite)
    STATE(QString, mouthSprite)

public:
    /// Puts an emotion on the face and starts the round, once the person has been in view for a moment; only the first
    /// call counts.
    Q_INVOKABLE void GenerateEmotion();

protected:
    void onStart() override;

private:
    Routine showEmotion();

    bool asked_ = false;
};

}  // namespace solvira
