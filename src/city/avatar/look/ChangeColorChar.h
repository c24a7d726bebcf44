#pragma once

#include "engine/Component.h"

namespace solvira {

/// The player's choice of skin tone. It is stored, and every figure in the player's look follows; presets keep theirs.
class ChangeColorChar : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The name of the tone last applied.
    STATE(QString, tomPele)

public:
    /// Applies the stored tone.
    void CarregarCorPele();
    void PegarCorPele() { CarregarCorPele(); }
    /// Any text but "claro" and "medio" applies the dark tone.
    void CarregarCorPele(const QString& tom);

    Q_INVOKABLE void MudaCorPele1() { CarregarCorPele("claro"); }
    Q_INVOKABLE void MudaCorPele2() { CarregarCorPele("medio"); }
    Q_INVOKABLE void MudaCorPele3() { CarregarCorPele("escuro"); }
};

}  // namespace solvira
