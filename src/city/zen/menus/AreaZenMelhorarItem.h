#pragma once

#include "city/zen/menus/AreaZenMenusBase.h"

namespace solvira {

/// The menu of a decoration that has a next level.
class AreaZenMelhorarItem : public solvira::AreaZenMenusBase {
    Q_OBJECT
    QML_ELEMENT
    STATE(QString, imagemAtual)
    STATE(QString, imagemProxima)
    /// The level now and the number of levels, as the player counts them: from 1.
    STATE(int, level)
    STATE(int, levels)

public:
    void MostrarTela();
    Q_INVOKABLE void Melhorar();
};

}  // namespace solvira
