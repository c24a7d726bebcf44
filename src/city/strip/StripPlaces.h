#pragma once

#include <QString>
#include <optional>

namespace solvira {

// The strip's x is the position of its middle on the screen: it falls as the player walks to the right.
inline constexpr int kPlaceWidth = 1080;
inline constexpr int kHouseX = 2795;
inline constexpr int kTreeX = -4765;

inline constexpr int kKittensPlace = 0;
inline constexpr int kGardenPlace = 2;

/// The x that shows the place of a "gameID"; nothing for a game that has no place in the town.
std::optional<int> stripXOf(const QString& gameID);

/// From -1, the house, to 6, the family tree.
int placeAt(double x);

}  // namespace solvira
