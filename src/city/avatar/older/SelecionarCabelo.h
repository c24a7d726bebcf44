#pragma once

#include "city/avatar/older/AvatarManager.h"

namespace solvira {

/// One hair option.
class SelecionarCabelo : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarManager, avatar)
    STATE(int, index)

public:
    static inline StaticEvent<int> seleCabelo;
    static inline StaticEvent<int> somSeleCabelo;

    Q_INVOKABLE void trocaCabelo();
};

/// The button that steps to the next hair style, and from the last to the first.
class TrocarCabeloButton : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    REF(solvira::AvatarManager, avatar)

public:
    Q_INVOKABLE void trocaCabelo();
};

}  // namespace solvira
