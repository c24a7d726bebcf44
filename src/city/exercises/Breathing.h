#pragma once

#include <QString>
#include <optional>

namespace solvira {

/// A breathing rhythm, in seconds.
struct Breathing {
    double segura = 0;
    double inspira = 0;
    double expira = 0;

    struct Moment {
        /// "inspira", "segura" or "expira".
        QString phase;
        /// How full the lungs are, from 0 to 1.
        double fullness = 0;
    };

    Moment at(double seconds) const;

    /// The rhythms of the three mode buttons; nothing for another number.
    static std::optional<Breathing> ofMode(int mode);
};

}  // namespace solvira
