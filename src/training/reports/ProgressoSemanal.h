#pragma once

#include <QVariantList>

#include "engine/Component.h"

namespace solvira {

/// This week's training scores, Monday to Sunday, overall and per skill.
class ProgressoSemanal : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The days of the overall chart.
    STATE(QVariantList, pontuacoesGerais)
    /// Per skill, a `skillChart`.
    STATE(QVariantList, habilidadesSemana)
    STATE(bool, hasScores)

protected:
    void onEnable() override;
};

}  // namespace solvira
