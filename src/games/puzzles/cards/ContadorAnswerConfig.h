#pragma once

#include "games/puzzles/cards/ContadorManager.h"

namespace solvira {

/// The answer buttons. They get their values when their panel is first shown.
class ContadorAnswerConfig : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::ContadorManager, gameManager)
    STATE(QList<int>, valores)
    /// 0 until the player chooses.
    STATE(int, valorUsuario)

public:
    Q_INVOKABLE void ContadorSetAnswer(int valor) { valorUsuario = valor; }
    Q_INVOKABLE void ContadorConfirmAnswer();

protected:
    void onStart() override;
};

}  // namespace solvira
