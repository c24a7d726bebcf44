#pragma once

#include "engine/Component.h"

namespace solvira {

/// Explains a resource and how it is earned.
class AreaZenPopupRecurso : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    STATE(bool, shown)
    STATE(QString, recursoIcon)
    // Phrase keys.
    STATE(QString, recursoNomeText)
    STATE(QString, recursoDescricaoText)

public:
    /// Takes a kind's name, such as "Agua"; any other text is logged and shows nothing.
    Q_INVOKABLE void Setup(const QString& recurso);
};

}  // namespace solvira
