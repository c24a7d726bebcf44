#pragma once

#include <QString>
#include <QTransform>

#include <vector>

namespace solvira {

/// One named layer of the art, and where it goes.
struct PlacedLayer {
    QString name;
    QTransform transform;
};

using Layers = std::vector<PlacedLayer>;

inline QTransform moved(QTransform base, double x, double y) {
    return base.translate(x, y);
}

inline QTransform scaled(QTransform base, double x, double y) {
    return base.scale(x, y);
}

inline QTransform turned(QTransform base, double degrees) {
    return base.rotate(degrees);
}

}  // namespace solvira
