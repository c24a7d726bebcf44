#pragma once

#include <QVariantList>

#include "engine/Component.h"

namespace solvira {

/// The list of games for free play.
class JogosLivres : public solvira::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Every game's `GameInfo`.
    STATE(QVariantList, games)

public:
    JogosLivres();
};

}  // namespace solvira
