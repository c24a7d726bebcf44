/*
 * Picks the shopper's pose from the direction bits after the base walk has updated: up wins over
 * left, and left over down.
 */
#include "games/walking/market/floor/PlayerMoviment_Mercado.h"

#include "games/walking/grid/MoveDirection.h"

namespace solvira {

void PlayerMoviment_Mercado::updateDirection() {
    using namespace MOVE_DIRECTION;
    Walker::updateDirection();

    // `mirrored` is left alone here, so she stands facing the way she last walked.
    if (byteDirection == 0) {
        andar = andar == Sideways || andar == StandingSideways ? StandingSideways : Standing;
        return;
    }
    // On a diagonal the highest bit decides.
    mirrored = (byteDirection & LEFT) && !(byteDirection & UP);
    if (byteDirection & UP) {
        andar = Nearing;
    } else {
        andar = (byteDirection & DOWN) && !mirrored ? Leaving : Sideways;
    }
}

}  // namespace solvira
