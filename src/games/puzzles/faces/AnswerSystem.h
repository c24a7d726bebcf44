#pragma once

#include <QStringList>

#include "games/puzzles/faces/RostosGameManager.h"

namespace solvira {

/// The answer buttons: what they offer, and which one is chosen.
class AnswerSystem : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::RostosGameManager, manager)
    /// The phrase of each button.
    STATE(QStringList, answerButtons)
    /// The chosen button, or -1.
    STATE(int, currentButton, -1)
    /// The button that was confirmed before, and that a retry may not choose again; or -1.
    STATE(int, lastAnswerButton, -1)

public:
    static constexpr int kButtonCount = 6;

    /// Chooses a button, or lets go of it when it is the chosen one.
    Q_INVOKABLE void SetAnswer(int button);
    Q_INVOKABLE void Answer();

protected:
    /// Its item is first shown when answering begins.
    void onEnable() override { SetupAnswers(); }

private:
    void SetupAnswers();

    std::vector<IEmotion> generatedEmotions;
};

}  // namespace solvira
