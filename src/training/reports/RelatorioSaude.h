#pragma once

#include <QVariantList>

#include "engine/Component.h"

namespace solvira {

/// The answers to the daily mood question over the last seven days.
class RelatorioSaude : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// 0 is the mood panel, anything else the general information.
    STATE(int, menu)
    /// The note on how to read the chart is shown.
    STATE(bool, infosObj)
    /// Per day, ending today: a `moodLook` with its `textoData`.
    STATE(QVariantList, campos)
    STATE(bool, hasAnswers)

public:
    Q_INVOKABLE void trocarMenu(int dropboxValue);
    Q_INVOKABLE void MostraInfos() { infosObj = true; }

protected:
    void onEnable() override;

private:
    void mostrarRelatorioHumor();
};

}  // namespace solvira
