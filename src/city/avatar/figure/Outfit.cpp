/*
 * Derives a highlight and a shadow from one colour, in gentler steps when it is pale.
 */
#include "city/avatar/figure/Outfit.h"

namespace solvira {

colorsHair colorsHair::around(const QColor& basic) {
    const bool pale = basic.lightness() > 200;
    return {basic, basic.lighter(pale ? 115 : 128), basic.darker(pale ? 120 : 130)};
}

}  // namespace solvira
