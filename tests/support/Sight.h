#pragma once

#include <QQuickItem>
#include <functional>

namespace solvira {

class Driver;

/// Why the player cannot see the item, or nothing when they can: it is painted, and nothing painted after it lies over
/// it, be it a panel, the guide's words, a dimming scrim or the curtain between scenes.
QString whatHides(const QQuickItem& item);
inline bool inSight(const QQuickItem& item) {
    return whatHides(item).isEmpty();
}

/// How a thing to be seen, remembered or counted came into view and left it. Seconds of game time.
struct Sighting {
    bool appeared = false;
    /// How long its place had been in sight, without a break, when it appeared.
    double clearBefore = 0;
    /// How long it then stayed in sight without a break.
    double seen = 0;
    /// It was shown for a moment while something covered it, and what that was.
    bool shownCovered = false;
    QString hiddenBy;
};

/// Plays frames until `shown` has held and stopped holding, or `limit` passes. `place` gives the item where the thing
/// is shown, or null while there is none.
Sighting watchSighting(Driver& driver, const std::function<const QQuickItem*()>& place,
                       const std::function<bool()>& shown, double limit = 30);

/// Plays frames until `done` holds, and gives how long the item had then been in sight without a break; -1 when `done`
/// did not come within `limit` seconds.
double secondsInSightUntil(Driver& driver, const std::function<const QQuickItem*()>& place,
                           const std::function<bool()>& done, double limit = 30);

}  // namespace solvira
