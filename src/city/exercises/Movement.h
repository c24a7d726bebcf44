#pragma once

#include <QMap>
#include <QString>
#include <vector>

namespace solvira {

class TableValue;

/// The avatar's joints by name; one that is not listed is at rest.
using Joints = QMap<QString, double>;

/// A stretch of a movement: the figure eases into `joints` over `seconds`.
struct MovementStep {
    double seconds = 0;
    Joints joints;
    /// The way to move meanwhile: "left", "right", "up", "down", "out", "forward", "back", or empty.
    QString arrow;

    static MovementStep read(const TableValue& row);
};

/// A movement that the mannequin shows over and over.
struct Movement {
    /// "face", "upper", "side" or "body".
    QString view;
    std::vector<MovementStep> steps;

    struct Moment {
        Joints joints;
        QString arrow;
    };

    /// The first round starts from rest, every later one from the last step.
    Moment at(double seconds) const;

    static Movement read(const TableValue& row);
};

/// data/exercises/movements.json.
struct Movements {
    Movements();

    QMap<QString, Movement> byName;
};

/// From 0 to 1, slowly at both ends.
double easeInOut(double progress);

}  // namespace solvira
