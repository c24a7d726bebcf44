#pragma once

#include "games/walking/grid/Walker.h"

namespace solvira {

/// The shopper's walk and which way she looks.
class PlayerMoviment_Mercado : public solvira::Walker {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Andar { Standing = 1, Sideways, Nearing, Leaving, StandingSideways };
    Q_ENUM(Andar)

    STATE(Andar, andar, Standing)
    /// She looks to the left.
    STATE(bool, mirrored)

    void updateDirection() override;
};

}  // namespace solvira
