#pragma once

#include <QVariantList>

#include "engine/Component.h"

namespace solvira {

/// The FAQ screen.
class MenuHelp : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// `{nomeCategoria, perguntas: [{pergunta, resposta, possuiBotao}]}` in display order; filled when first shown.
    STATE(QVariantList, categorias)

public:
    /// Opens the hub at once and replays its introduction.
    Q_INVOKABLE void ReverTutorialHub();

protected:
    void onAwake() override;
};

}  // namespace solvira
