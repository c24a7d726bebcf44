#pragma once

#include "engine/Component.h"

namespace solvira {

/// Uploads a quiz made from the tree, and opens the social network's instant game that plays it.
class QuizBotao : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The player is signed in to the social network.
    STATE(bool, available)
    STATE(bool, uploading)

public:
    Q_INVOKABLE void openQuiz();

protected:
    void onEnable() override;

private:
    Routine GenerateAndSaveQuizData(QString socialUserId);
};

}  // namespace solvira
