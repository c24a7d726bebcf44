/*
 * Converts between places and strip positions; the list's order is the order of the places in the
 * town, one kPlaceWidth apart.
 */
#include "city/strip/StripPlaces.h"

#include <QStringList>

#include "engine/Numbers.h"

namespace solvira {

std::optional<int> stripXOf(const QString& gameID) {
    static const QStringList kPlaces{"Casa",       "Gatinhos", "Corrida",   "Jardim",
                                     "Exercicios", "Mercado",  "Cafeteria", "Arvore"};
    const int index = static_cast<int>(kPlaces.indexOf(gameID));
    return index < 0 ? std::nullopt : std::optional(kHouseX - index * kPlaceWidth);
}

int placeAt(double x) {
    // The house gives 2795 / -1080 = -2.59, which rounds to -3 and so to -1; the tree gives 4.41
    // and so 6.
    return roundToInt(x / -kPlaceWidth) + 2;
}

}  // namespace solvira
