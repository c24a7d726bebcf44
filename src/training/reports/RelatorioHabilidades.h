#pragma once

#include <QVariantList>

#include "engine/Component.h"
#include "training/daily/Skills.h"

namespace solvira {

/// The latest and the best training score of each skill, and of the four together.
class RelatorioHabilidades : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(int, pontuacaoMaxima, kPontuacaoMaxima)
    /// `pontuacao`, `recorde` and `estrelaRecorde`, the place of the record's marker.
    STATE(QVariantMap, geral)
    /// The same for each skill, with its `habilidade`.
    STATE(QVariantList, habilidades)
    STATE(bool, hasScores)
    /// The weekly panel is open.
    STATE(bool, progressoSemanal)
    /// The science screen is open.
    STATE(bool, ciencia)

public:
    /// Closes the open panel, or returns to the hub.
    Q_INVOKABLE void BotaoVoltar();
    /// Opens the science screen and reports the view.
    Q_INVOKABLE void EventTransitionAnalitics();

protected:
    void onStart() override;
};

}  // namespace solvira
