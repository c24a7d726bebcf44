#pragma once

#include "engine/Component.h"

namespace solvira {

/// Counts what the player holds of one resource.
class AZMostrarRecursoEspecifico : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The kind's name, such as "Milho".
    STATE(QString, recurso)
    STATE(QString, recursoIcon)
    STATE(QString, namePhrase)
    STATE(int, quantidade)

public:
    void AtualizaRecursos();

protected:
    void onEnable() override;
};

}  // namespace solvira
